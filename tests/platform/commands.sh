#!/usr/bin/env bash
# Runs ./play and ./test in a copy of the tree whose package manager and build tools only take notes.
set -euo pipefail

source_tree=$(readlink -f "$(dirname "$0")/../..")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{tools,bin,src,build/release/bin}
cp "$source_tree"/{play,test} "$tree"
cp "$source_tree/tools/common.sh" "$tree/tools"
touch "$tree/src/main.cpp"
printf '%s\n' '# a comment' 'play cmake' 'run libgl-dev' 'test xvfb' >"$tree/tools/packages.txt"

stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$tree/$1"
    chmod +x "$tree/$1"
}
for tool in apt-get cmake ctest; do
    stand_in "bin/$tool" "echo $tool \"\$@\""
done
stand_in bin/sudo 'exec "$@"'
stand_in bin/clang-format true
stand_in build/release/bin/morqi 'echo "morqi $# arguments in $PWD"'

# expect STATUS PATTERN COMMAND...: the command's whole output matches the pattern.
expect() {
    local output status=0
    output=$(cd / && env -i PATH="$tree/bin:$PATH" "${@:3}" 2>&1) || status=$?
    if [[ $status != "$1" || $output != $2 ]]; then
        printf '%s\nshould end with %s and print: %s\nbut ended with %s and printed:\n%s\n' \
            "${*:3}" "$1" "$2" "$status" "$output"
        exit 1
    fi
}

# Only what is missing is installed. A package that was removed counts as missing.
stand_in bin/dpkg-query 'echo installed cmake; echo installed libgl-dev-extra; echo config-files libgl-dev'
expect 0 'Installing libgl-dev?apt-get*recommends libgl-dev?cmake --preset*morqi 2 arguments in /' \
    DISPLAY=:0 "$tree/play" --data-dir 'my folder'
expect 0 'Installing libgl-dev xvfb?apt-get*--target all?ctest --preset release*' "$tree/test"

# The second time nothing is installed or configured.
stand_in bin/dpkg-query 'printf "installed %s\n" cmake libgl-dev xvfb'
touch "$tree/build/release/build.ninja"
expect 0 'cmake --build build/release --target morqi?morqi 0 *' QT_QPA_PLATFORM=offscreen "$tree/play"

# Without a display.
expect 1 '*no display*morqi-tour OUT' "$tree/play"
expect 0 '*morqi 1 arguments*' "$tree/play" --version

# A step that fails ends the command with a failure.
stand_in bin/ctest 'exit 8'
expect 8 '*' "$tree/test"
stand_in bin/clang-format 'exit 1'
expect 123 '*--target all' "$tree/test"
stand_in bin/cmake 'exit 2'
expect 2 '' DISPLAY=:0 "$tree/play"
