#!/usr/bin/env bash
# Runs every test: installs what is missing, builds both ways, then the native
# unit and scenario tests, the same tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/sanitize, clang: any report fails its
# test), the Windows tests under Wine (+ Xvfb), and a short run of each fuzz
# target of that same sanitizer build over its seed inputs
# (scripts/fuzz.sh --smoke). Ends with "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

jobs=$(nproc 2>/dev/null || echo 2)
status=0
passed=0
failed=0
echo "== include rule"
scripts/check_includes.sh || status=1

echo "== building the sanitizer build"
if scripts/sanitize_build.sh; then
  builds=(native sanitize windows)
else
  echo "the sanitizer build failed"
  status=1
  failed=$((failed + 1))
  builds=(native windows)
fi

# A sanitizer report ends the process that made it, so the test fails.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for build in "${builds[@]}"; do
  echo "== tests of the $build build"
  parallel=1
  [ "$build" != windows ] && parallel=$jobs
  log=$(mktemp)
  (cd "build/$build" && ctest --output-on-failure --timeout 600 -j"$parallel") 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$summary" ]; then
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  rm -f "$log"
done

echo "== fuzz targets over their seed inputs"
log=$(mktemp)
scripts/fuzz.sh --smoke 2>&1 | tee "$log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
ok=$(grep -cE '^fuzz_[a-z]+: ok' "$log")
bad=$(grep -cE '^fuzz_[a-z]+: (FAILED|no such target)' "$log")
# A fuzz build that failed gives no target line at all.
[ "$ok" -eq 0 ] && [ "$bad" -eq 0 ] && bad=1
passed=$((passed + ok))
failed=$((failed + bad))
rm -f "$log"

echo "all tests took $(( ($(date +%s) - started) / 60 )) min $(( ($(date +%s) - started) % 60 )) s"
echo "$passed passed, $failed failed"
exit $status
