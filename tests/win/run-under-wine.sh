#!/usr/bin/env bash
# Runs one Windows test program under Wine in a throw-away prefix.
. "$(dirname "$0")/../e2e/lib.sh"
# A null sound device, so that sounds play (and PlaySound says so) without a sound card.
e2e_null_sound_device
e2e_start_wine
wine "$1" "${@:2}"
