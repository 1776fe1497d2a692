#!/usr/bin/env bash
# Checks the layer rule against cmake/layers.txt, the table the build makes its
# libraries from (one row per module: its folder, then the modules it uses):
#   - a folder's files include only the folder itself and the modules of its
#     row (a module's posix/ and win32/ folders that are not rows of their own
#     count as the module);
#   - a row uses only rows above it, so no two libraries need each other;
#   - every module a row names is included by some file of the folder, so the
#     table says what the code does.
# Prints every breach and exits with 1 when there is one. Tools, tests,
# benchmarks and the hook library stand on top and are not checked.
#
#   scripts/check_includes.sh [source folder]   (default: this script's tree)
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2
table=cmake/layers.txt
[ -f "$table" ] || { echo "no layer table: $table"; exit 2; }

declare -A uses row_of
modules=()
while read -r module rest; do
    case "$module" in '' | \#*) continue ;; esac
    row_of[$module]=${#modules[@]}
    modules+=("$module")
    uses[$module]=$rest
done <"$table"

status=0
fail() {
    echo "$1"
    status=1
}

# The module of an included path, in `target_module`: its first folder, or
# its first two when they are a row of their own (platform/win32, skin/win).
module_of() {
    local first=${1%%/*} rest=${1#*/}
    target_module=$first
    [[ "$rest" == */* && -n "${row_of[$first/${rest%%/*}]+x}" ]] && target_module=$first/${rest%%/*}
}

for module in "${modules[@]}"; do
    for used in ${uses[$module]}; do
        if [ -z "${row_of[$used]+x}" ]; then
            fail "$table: $module uses $used, which is no row of the table"
        elif [[ "$module" != */win && "$module" != */win32 && ("$used" == */win || "$used" == */win32) ]]; then
            fail "$table: $module is portable and uses $used, which is Windows only"
        elif [ "${row_of[$used]}" -ge "${row_of[$module]}" ]; then
            fail "$table: $module uses $used, a row below it: a layer uses only the rows above it"
        fi
    done
done

for module in "${modules[@]}"; do
    [ -d "$module" ] || continue
    allowed=" $module ${uses[$module]} "
    included=" "
    # The folder's own files, and its posix/ and win32/ folders unless they are rows.
    folders=("$module")
    for form in posix win32; do
        [ -d "$module/$form" ] && [ -z "${row_of[$module/$form]+x}" ] && folders+=("$module/$form")
    done
    files=$(find "${folders[@]}" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
    [ -n "$files" ] || continue
    # file:line:#include "folder/name.h", one grep for the whole folder.
    while IFS= read -r hit; do
        [[ "$hit" =~ ^([^:]*):([0-9]+):[^\"]*\"([^\"]*)\" ]] || continue
        module_of "${BASH_REMATCH[3]}"
        included+="$target_module "
        if [[ "$allowed" != *" $target_module "* ]]; then
            fail "${BASH_REMATCH[1]}:${BASH_REMATCH[2]}: includes \"${BASH_REMATCH[3]}\": $module may not include $target_module (cmake/layers.txt)"
        fi
    done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' $files)
    for used in ${uses[$module]}; do
        [[ "$included" == *" $used "* ]] ||
            fail "$table: $module uses $used, but no file of $module includes it: take it off the row"
    done
done
[ $status -eq 0 ] && echo "includes: every include points one way, as cmake/layers.txt says"
exit $status
