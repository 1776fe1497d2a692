#!/usr/bin/env bash
# Checks that includes point one way: */win -> app -> modules -> platform ->
# base. Prints every include against the rule and exits with 1 when there is one.
#
#   base/            includes only base/
#   platform/        base/ and platform/ (the OS seams)
#   platform/win32/  base/, platform/ and platform/win32/: a backend of a seam
#                    never includes the window toolkit
#   ui/win32/        the window toolkit: base/, platform/, platform/win32/ and
#                    ui/win32/
#   a module         base/, platform/, itself and the modules below it:
#                    skin, coaching, alerts stand alone; about uses coaching
#                    (the Sounds Package lists its actions); charts uses
#                    coaching, skin and review (a game's played row); gamelink
#                    uses alerts, coaching, charts and review (it asks for a
#                    coached game's replay to be looked for);
#                    replay uses coaching (an import writes training files);
#                    review uses coaching and replay (a game's replay against
#                    the build order coached); replaylibrary uses replay and
#                    coaching (it indexes replays)
#   app/             base/, platform/ and every module
#   X/win/           all of the above, app/, res/, skin/win/ and X/win/ itself;
#                    app/win/ also every page's X/win/; coaching/win/ also
#                    charts/win/ (the Coaching page opens the build-order view)
# Tools, tests, benchmarks and the hook library stand on top and are not checked.
set -uo pipefail
cd "$(dirname "$0")/.."

modules="skin coaching alerts about charts gamelink replay review replaylibrary"

# What a folder may include, as top-level folder names (X/win, platform/win32
# and ui/win32 are written out).
allowed_for() {
    case "$1" in
    base) echo "base" ;;
    platform) echo "base platform" ;;
    platform/win32) echo "base platform platform/win32" ;;
    ui/win32) echo "base platform platform/win32 ui/win32" ;;
    skin | coaching | alerts) echo "base platform $1" ;;
    about) echo "base platform coaching about" ;;
    replay) echo "base platform coaching replay" ;;
    replaylibrary) echo "base platform coaching replay replaylibrary" ;;
    review) echo "base platform coaching replay review" ;;
    charts) echo "base platform coaching skin review replay charts" ;;
    gamelink) echo "base platform alerts coaching charts review gamelink" ;;
    app) echo "base platform $modules app" ;;
    app/win) echo "base platform platform/win32 ui/win32 $modules app res $(printf "%s/win " $modules app)" ;;
    coaching/win) echo "base platform platform/win32 ui/win32 $modules app res skin/win charts/win $1" ;;
    */win) echo "base platform platform/win32 ui/win32 $modules app res skin/win $1" ;;
    esac
}

# The layer a path belongs to: its first folder, or first two for */win, platform/win32 and ui/win32.
layer_of() {
    local first=${1%%/*} rest=${1#*/}
    case "$rest" in
    win/* | win32/*) echo "$first/${rest%%/*}" ;;
    *) echo "$first" ;;
    esac
}

status=0
checked_layers="base platform platform/win32 ui/win32 $modules app"
for m in $modules app; do checked_layers="$checked_layers $m/win"; done
for layer in $checked_layers; do
    [ -d "$layer" ] || continue
    allowed=" $(allowed_for "$layer") "
    # Only the files directly in the layer's folder: a module's win/ folder is its own layer.
    while IFS= read -r file; do
        while IFS=: read -r line target; do
            target_layer=$(layer_of "$target")
            if [[ "$allowed" != *" $target_layer "* ]]; then
                echo "$file:$line: includes \"$target\": $layer may not include $target_layer"
                status=1
            fi
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$file" |
                 sed -E 's/^([0-9]+):.*"([^"]*)".*/\1:\2/')
    done < <(find "$layer" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done
[ $status -eq 0 ] && echo "includes: every include points one way"
exit $status
