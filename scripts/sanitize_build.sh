#!/usr/bin/env bash
# Configures and builds build/sanitize: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the native unit and scenario tests and the fuzz
# targets in one build (scripts/test.sh runs the tests, scripts/fuzz.sh the
# targets). Quiet unless the build fails.
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/sanitize
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DTEMPORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null || exit 1
cmake --build "$build" -j"$jobs" >/dev/null || { cmake --build "$build" -j1; exit 1; }
