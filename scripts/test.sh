#!/usr/bin/env bash
# Runs every test: installs what is missing, builds both ways, then the native
# unit and scenario tests and the Windows tests under Wine (+ Xvfb).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

status=0
passed=0
failed=0
echo "== include rule"
scripts/check_includes.sh || status=1
for build in native windows; do
  echo "== tests of the $build build"
  log=$(mktemp)
  (cd "build/$build" && ctest --output-on-failure --timeout 600) 2>&1 | tee "$log"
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
echo "$passed passed, $failed failed"
exit $status
