#!/usr/bin/env bash
# Runs Tempora. Until the Windows program exists: the command-line tool on the
# bundled example training folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build/native/tools/cli/tempora-cli check training
