#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/sanitize, beside the unit tests of the
# same build, and runs each in turn.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   run each target (all, or those named:
#                                           reader, library, gamelink, integerfield,
#                                           scenario, updatecheck, replay, explode)
#                                           for SECONDS (60)
#   scripts/fuzz.sh --smoke                 each target over its seed inputs and for a
#                                           few seconds more; nothing is kept
#
# The seed inputs are fuzz/corpus/<target>/ (committed, small). A run starts
# from them and from build/sanitize/fuzz/corpus/<target>/, where it keeps the new inputs
# it finds; an input that makes a target fail is written to
# build/sanitize/fuzz/findings/<target>/. One summary line per target; the exit status
# is 1 when any target failed.
set -uo pipefail
cd "$(dirname "$0")/.."

smoke=0
seconds=60
if [ "${1:-}" = "--smoke" ]; then
  smoke=1
  seconds=${TEMPORA_FUZZ_SMOKE_SECONDS:-6}
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

build=build/sanitize
scripts/sanitize_build.sh || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

# Any report of the sanitizers fails the input at once.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=0
for target in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$target"
  seeds="fuzz/corpus/$target"
  if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
    echo "fuzz_$target: no such target (or no fuzz/corpus/$target)"
    failed=1
    continue
  fi
  findings="$build/fuzz/findings/$target"
  mkdir -p "$findings"
  if [ $smoke -eq 1 ]; then
    corpus=$(mktemp -d)
  else
    corpus="$build/fuzz/corpus/$target"
    mkdir -p "$corpus"
  fi
  log="$build/fuzz/fuzz_$target.log"
  # The replay reader's inputs must be able to reach its bounds: the most
  # commands (a million Keep Alives) fit in about 18 KB of zlib chunks, the
  # most command bytes (16 MiB) in about 72 KB, so 128 KiB (the real replays
  # are 84 to 190 KB); its seeds dense.rep, stated.rep and late-frame.rep
  # start at the bounds. A chunk of the classic compression stands for 8 KiB,
  # written in at most about 9 KiB of plain literals: 16 KiB for explode.
  max_len=()
  case $target in
    replay) max_len=(-max_len=131072) ;;
    explode) max_len=(-max_len=16384) ;;
  esac
  "$binary" "$corpus" "$seeds" "${max_len[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" -timeout=25 -rss_limit_mb=2048 >"$log" 2>&1
  status=$?
  [ $smoke -eq 1 ] && rm -rf "$corpus"

  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  rate=$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
  if [ $status -eq 0 ]; then
    echo "fuzz_$target: ok, ${runs:-?} runs, ${rate:-?}/s, ${coverage:-no coverage line} (${seconds}s)"
  else
    failed=1
    echo "fuzz_$target: FAILED (status $status) after ${runs:-?} runs; input in $findings/, log $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5
  fi
done
exit $failed
