#!/usr/bin/env bash
# Runs one Windows test program under Wine in a throw-away prefix.
. "$(dirname "$0")/../e2e/lib.sh"
e2e_start_wine
wine "$1" "${@:2}"
