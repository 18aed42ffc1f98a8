# Shared set-up of ./run and ./test: installs the missing Debian packages,
# then configures and builds into build/ (the build also makes the data files).
# Sourced, not run.

VELLAMOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELLAMOR_BUILD="$VELLAMOR_ROOT/build"

vellamor_missing_packages() {
    local wanted
    wanted=$(grep -vE '^[[:space:]]*(#|$)' "$VELLAMOR_ROOT/packages.txt")
    # shellcheck disable=SC2086
    dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' $wanted 2>/dev/null |
        awk '$2 == "ii" { print $1 }' | sort >/tmp/vellamor-installed.$$ || true
    for package in $wanted; do
        grep -qx "$package" /tmp/vellamor-installed.$$ || echo "$package"
    done
    rm -f /tmp/vellamor-installed.$$
}

vellamor_install_packages() {
    local missing sudo=""
    missing=$(vellamor_missing_packages)
    [ -z "$missing" ] && return 0
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing the missing packages:" $missing
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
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
