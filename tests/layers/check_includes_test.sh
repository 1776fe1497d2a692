#!/usr/bin/env bash
# The include check on scratch copies of the tree: the copy as it is passes,
# and each breach of the layer rule made in a copy fails with its line.
#   tests/layers/check_includes_test.sh <source folder>
set -uo pipefail
source_dir=${1:?source folder}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# One copy of what the check reads: the table, the script and the layers' folders.
mkdir -p "$scratch/base/cmake" "$scratch/base/scripts"
cp "$source_dir/cmake/layers.txt" "$scratch/base/cmake/"
cp "$source_dir/scripts/check_includes.sh" "$scratch/base/scripts/"
while read -r module _; do
    case "$module" in '' | \#*) continue ;; esac
    [ -d "$source_dir/$module" ] || continue
    mkdir -p "$scratch/base/$(dirname "$module")"
    cp -r "$source_dir/$module" "$scratch/base/$module"
done <"$source_dir/cmake/layers.txt"

# Each case gets a copy of it in links, so a change must make new files (a new
# source file, or sed -i, which writes the table anew), never write into one.
copy_tree() {
    rm -rf "$scratch/tree" && cp -al "$scratch/base" "$scratch/tree"
}

# expect <case> <exit status> <text the output must hold> <change made to the copy>
expect() {
    local name=$1 want_status=$2 want_text=$3 change=$4 output status
    copy_tree
    (cd "$scratch/tree" && eval "$change") || { echo "FAIL $name: could not make the change"; failures=$((failures + 1)); return; }
    output=$(bash "$scratch/tree/scripts/check_includes.sh" "$scratch/tree" 2>&1)
    status=$?
    if [ "$status" -ne "$want_status" ] || [[ "$output" != *"$want_text"* ]]; then
        echo "FAIL $name: exit $status (wanted $want_status), output:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

expect "the tree as it is" 0 "every include points one way" ":"
expect "a module includes the application above it" 1 \
    'coaching/Climb.cpp:2: includes "app/AppVersion.h": coaching may not include app' \
    'printf "#include \"coaching/Climb.h\"\n#include \"app/AppVersion.h\"\n" > coaching/Climb.cpp'
expect "the replay reader includes its client, the review" 1 \
    'replay/Climb.h:1: includes "review/Review.h": replay may not include review' \
    'echo "#include \"review/Review.h\"" > replay/Climb.h'
expect "portable code includes a window" 1 \
    'charts/Climb.cpp:1: includes "skin/win/SkinButton.h": charts may not include skin/win' \
    'echo "#include \"skin/win/SkinButton.h\"" > charts/Climb.cpp'
expect "a platform form includes a module above its own" 1 \
    'base/posix/Climb.cpp:1: includes "platform/Clock.h": base may not include platform' \
    'echo "#include \"platform/Clock.h\"" > base/posix/Climb.cpp'
expect "the table lets two modules use each other" 1 \
    "coaching uses charts, a row below it" \
    'sed -i -E "s/^(coaching +.*)$/\1 charts/" cmake/layers.txt'
expect "the table names a module the code does not use" 1 \
    "gamelink uses skin, but no file of gamelink includes it" \
    'sed -i -E "s/^(gamelink +.*)$/\1 skin/; s/^(skin +base)$/\1/" cmake/layers.txt'
expect "portable code is given a window to use" 1 \
    "app is portable and uses skin/win, which is Windows only" \
    'sed -i -E "s/^(app +.*)$/\1 skin\/win/" cmake/layers.txt'

[ "$failures" -eq 0 ] && echo "the include check refuses every climbing include tried"
exit $((failures > 0))
