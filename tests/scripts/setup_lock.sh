#!/usr/bin/env bash
# The set-up's package installation against stand-ins for apt-get and sudo:
# while another package manager holds the lock it says so and tries again; it
# gives up after its limit; any other failure ends it at once.
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/repo/scripts"
cp "$root/scripts/setup.sh" "$work/repo/scripts/"
echo "vellamor-test-no-such-package" >"$work/repo/packages.txt"
# Fails as a held lock does for its first $LOCKED calls, then as $THEN says.
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
calls=$(($(cat "$STATE" 2>/dev/null || echo 0) + 1))
echo "$calls" >"$STATE"
echo "$*" >>"$LOG"
if [ "$calls" -le "$LOCKED" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1 (apt-get)" >&2
    exit 100
fi
[ "$THEN" = ok ] || { echo "E: Unable to locate package" >&2; exit 100; }
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/apt-get" "$work/bin/sudo"

failures=0
# install LOCKED THEN WAIT: runs the installation, its exit status in $status,
# its error output in $told and the apt-get calls in $calls.
install() {
    rm -f "$work/state" "$work/log"
    status=0
    told=$(PATH="$work/bin:$PATH" STATE="$work/state" LOG="$work/log" LOCKED=$1 THEN=$2 \
        VELLAMOR_LOCK_POLL=0 VELLAMOR_LOCK_WAIT=$3 \
        bash -c "source '$work/repo/scripts/setup.sh' && vellamor_install_packages" 2>&1 >/dev/null) || status=$?
    calls=$(cut -d' ' -f1 "$work/log" | tr '\n' ' ')
}
expect() { # NAME CONDITION...
    local name=$1
    shift
    if "$@"; then echo "ok: $name"; else
        echo "FAILED: $name (status $status, calls: $calls, told: $told)"
        failures=$((failures + 1))
    fi
}

install 2 ok 3600
expect "waits out a held lock, saying so" test "$status" -eq 0
expect "tries again until the lock is free" test "$calls" = "update update update install "
expect "says once that it waits" test "$(grep -c 'waiting for it to finish' <<<"$told")" -eq 1

install 1000 ok 0
expect "gives up after its limit" test "$status" -eq 100
expect "says why it gave up" grep -q "still holds the lock" <<<"$told"

install 0 fail 3600
expect "another failure ends it at once" test "$status" -eq 100
expect "with apt-get's own message" grep -q "Unable to locate package" <<<"$told"
expect "and no second try" test "$calls" = "update "

exit $((failures > 0))
