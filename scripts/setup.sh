# Shared set-up of ./run and ./test: installs the missing Debian packages,
# then configures and builds into build/ (the build also makes the data files).
# Sourced, not run.

VELLAMOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELLAMOR_BUILD="$VELLAMOR_ROOT/build"

vellamor_missing_packages() {
    local wanted installed
    wanted=$(grep -vE '^[[:space:]]*(#|$)' "$VELLAMOR_ROOT/packages.txt")
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' $wanted 2>/dev/null | awk '$2 == "ii" { print $1 }')
    for package in $wanted; do
        grep -qx "$package" <<<"$installed" || echo "$package"
    done
}

# Runs apt-get with the arguments given (through sudo when not root). While
# another package manager holds apt's or dpkg's lock, it says so and tries again
# every VELLAMOR_LOCK_POLL seconds (5), for up to VELLAMOR_LOCK_WAIT seconds (3600).
vellamor_apt_get() {
    local output status waited=0 said="" sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    while :; do
        status=0
        output=$("${sudo[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1) || status=$?
        if [ "$status" -eq 0 ]; then
            [ -z "$output" ] || echo "$output"
            return 0
        fi
        if ! grep -qE 'Could not (get|open) lock' <<<"$output"; then
            echo "$output" >&2
            return "$status"
        fi
        if [ "$waited" -ge "${VELLAMOR_LOCK_WAIT:-3600}" ]; then
            echo "$output" >&2
            echo "Gave up after $waited s: another package manager still holds the lock." >&2
            return "$status"
        fi
        [ -n "$said" ] || echo "Another package manager holds the package lock; waiting for it to finish..." >&2
        said=yes
        sleep "${VELLAMOR_LOCK_POLL:-5}"
        waited=$((waited + ${VELLAMOR_LOCK_POLL:-5}))
    done
}

vellamor_install_packages() {
    local missing
    missing=$(vellamor_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing the missing packages:" $missing
    vellamor_apt_get update -qq || return
    # shellcheck disable=SC2086
    vellamor_apt_get install -y -qq --no-install-recommends $missing
}

# Builds the targets given (everything when none is given).
vellamor_build() {
    local targets=()
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake -S "$VELLAMOR_ROOT" -B "$VELLAMOR_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$VELLAMOR_BUILD" -j"$(nproc)" "${targets[@]}"
}

vellamor_setup() {
    vellamor_install_packages
    vellamor_build "$@"
}
