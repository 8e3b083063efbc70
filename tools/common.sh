# What ./play, ./test and the other scripts share. Everything it prints goes to the standard error stream.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

# install_packages USE: installs what the machine lacks for playing, and for that use in packages.txt.
install_packages() {
    local wanted installed missing
    wanted=$(awk -v use="$1" '$1 == "run" || $1 == "play" || $1 == use { print $2 }' "$root/tools/packages.txt")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself."
        return
    fi
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vxFf <(echo "$installed") <<<"$wanted")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One unreachable repository fails the update, yet the others may well have what we need.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
} >&2

# build TARGET: brings that target of build/release up to date.
build() (
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build build/release --target "$1"
) >&2
