#!/usr/bin/env bash
# The level editor in a real window under Xvfb, driven with xdotool as a person
# drives it: a hopper dragged from the tray, the cup moved under it, PLAY, a
# ramp drawn and the pin pulled to three stars, EDIT, SAVE, and the level found
# in My levels. The saved level must
# be in the data folder's levels/, load headless with --level and earn stars
# with its solution when the window's attempt proved it. Pictures of each step
# are kept in $BRIMFUL_E2E_SHOTS when that is set.
#   window_editor.sh BRIMFUL_BINARY
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
game=
xvfb_pid=
stop() {
  for pid in $game $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT

# shellcheck source=start_xvfb.sh
source "$here/start_xvfb.sh"

ASAN_OPTIONS=$window_asan "$binary" --editor --data-dir "$work/data" >"$work/run.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Brimful' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no Brimful window appeared"; cat "$work/run.log"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT

# Logical pixels (1080 x 2340, y up) to window pixels through the letterbox.
px() {
  python3 -c "import sys; w,h,x,y=map(float,sys.argv[1:]); s=min(w/1080,h/2340); print(round((w-1080*s)/2+x*s), round((h-2340*s)/2+(2340-y)*s))" \
    "$WIDTH" "$HEIGHT" "$1" "$2"
}
# A drag through logical points "x,y x,y ...", `pause` seconds between them.
drag() {
  local pause=$1; shift
  local first=1
  for point in "$@"; do
    read -r wx wy < <(px "${point%,*}" "${point#*,}")
    xdotool mousemove --window "$window" "$wx" "$wy"
    if [ $first = 1 ]; then sleep 0.05; xdotool mousedown 1; first=0; fi
    sleep "$pause"
  done
  xdotool mouseup 1
  sleep 0.4
}
tap() { drag 0.1 "$1,$2" "$1,$2"; }
shot() {
  xwd -silent -id "$window" -out "$work/$1.xwd"
  python3 "$here/xwd_png.py" "$work/$1.xwd" "$work/$1.png"
  if [ -n "${BRIMFUL_E2E_SHOTS:-}" ]; then mkdir -p "$BRIMFUL_E2E_SHOTS"; cp "$work/$1.png" "$BRIMFUL_E2E_SHOTS/"; fi
}

shot 1-empty
drag 0.05 81,118 200,600 500,1400 745,1726 745,1726           # HOPPER onto (1.75, 4.75)
drag 0.05 540,527 400,600 189,761 189,761                     # the cup to (-3, -4)
shot 2-made
tap 94 2262                                                   # PLAY
sleep 1
shot 3-play
drag 0.1 884,1634 873,1620 714,1424 564,1234 404,1054 253,883 # the ramp
sleep 0.3
drag 0.08 873,1714 954,1714 1034,1714 1069,1714               # the pin
sleep 6
shot 4-stars
tap 840 2230                                                  # EDIT
sleep 0.5
tap 984 2262                                                  # SAVE
sleep 3
shot 5-saved
tap 806 2262                                                  # LEVEL
tap 540 600                                                   # MY LEVELS
sleep 0.5
shot 6-my-levels
# The saved level's row: the list's row colour (#2A3242) where the backdrop is #2C3E50 without it.
read -r rx ry < <(px 120 2040)
python3 -c "
import sys; sys.path.insert(0, '$here')
from xwd_png import XwdImage
r, g, b = XwdImage('$work/6-my-levels.xwd').pixel($rx, $ry)
print('row pixel', r, g, b)
sys.exit(0 if abs(r - 0x2A) < 8 and abs(g - 0x32) < 8 and abs(b - 0x42) < 8 else 1)
" || { echo "the saved level is not in My levels"; exit 1; }
xdotool key --window "$window" Escape
wait "$game" || { echo "brimful failed"; cat "$work/run.log"; exit 1; }
game=

level="$work/data/levels/level_1.json"
[ -f "$level" ] || { echo "no saved level in $work/data/levels"; ls -la "$work/data" "$work/data/levels" 2>/dev/null; cat "$work/run.log"; exit 1; }
solution="$work/data/levels/level_1.solution.json"
if [ -f "$solution" ]; then
  result=$("$binary" --headless --level "$level" --input "$solution" --until-settled --data-dir "$work/check")
  echo "proven: $result"
  grep -q '"stars":3' <<<"$result" || { echo "the saved solution does not earn 3 stars"; exit 1; }
else
  # The window's frame times are its own; a recording that does not replay headless is not kept.
  result=$("$binary" --headless --level "$level" --frames 10 --data-dir "$work/check")
  echo "saved, not proven: $result"
fi
"$binary" --check-scenes >/dev/null
echo "ok"
