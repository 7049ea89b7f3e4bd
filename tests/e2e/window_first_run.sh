#!/usr/bin/env bash
# A new player's first hour in a real window: the program started as a player
# starts it (logo scene, empty data folder), the tutorial, the nickname over
# the first leaderboard and levels 3 to 8 played with xdotool, a picture of
# the window checked at each step (tests/e2e/first_run.py does the playing).
#   window_first_run.sh BRIMFUL_BINARY ASSETS_DIR
set -euo pipefail
binary=$1
assets=$2
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

command -v xwd >/dev/null || { echo "skipped: xwd (x11-apps) is not installed"; exit 77; }
# shellcheck source=start_xvfb.sh
source "$(dirname "$0")/start_xvfb.sh"

ASAN_OPTIONS=$window_asan python3 "$(dirname "$0")/first_run.py" "$binary" "$assets" "$work"
