#!/usr/bin/env bash
# scripts/play with no display says so at once, before installing or building
# anything (so it is quick and touches no build folder), and points to --headless.
#   play_without_display.sh REPO_ROOT
set -euo pipefail
root=$1
start=$(date +%s%N)
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH=/usr/bin:/bin "$root/scripts/play" --scene 3 2>&1)
status=$?
set -e
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 1 ] || { echo "exit status $status, expected 1: $out"; exit 1; }
case $out in
  *"no display"*"--headless"*) ;;
  *) echo "unexpected message: $out"; exit 1 ;;
esac
case $out in
  *building*) echo "it built before saying so: $out"; exit 1 ;;
esac
echo "no display: said at once (${elapsed_ms} ms)"
