#!/usr/bin/env bash
# The real program in a real window under Xvfb: a click made with xdotool on the
# saves demo adds 5 to the saved level, the window renders a screenshot, and the
# save container read back with the save tool holds the new value.
#   window_saves_demo.sh BRIMFUL_BINARY
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# shellcheck source=start_xvfb.sh
source "$(dirname "$0")/start_xvfb.sh"

ASAN_OPTIONS=$window_asan "$binary" --demo saves --data-dir "$work/data" --frames 180 \
  --screenshot "$work/shot.png" >"$work/run.log" 2>&1 &
game=$!

window=$(xdotool search --sync --onlyvisible --name '^Brimful' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no Brimful window appeared"; cat "$work/run.log"; exit 1; }
sleep 0.5
xdotool mousemove --window "$window" 100 100 click 1
wait "$game" || { echo "brimful failed"; cat "$work/run.log"; exit 1; }

[ -s "$work/shot.png" ] || { echo "no screenshot written"; exit 1; }
head -c 8 "$work/shot.png" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "screenshot is not a PNG"; exit 1; }

# The one save file besides the preferences, their copy and the lock holds the amount after the click.
save=$(find "$work/data" -maxdepth 1 -type f ! -name 'prefs.json*' ! -name 'brimful.lock' ! -name '*.jsonl' ! -name '.*' | head -n 1)
[ -n "$save" ] || { echo "no save file written"; ls -la "$work/data"; exit 1; }
"$binary" --decrypt-file "$save" "$work/plain.bin"
amount=$(od -An -t d4 -N 4 "$work/plain.bin" | tr -d ' ')
[ "$amount" = "5" ] || { echo "saved amount is $amount, expected 5"; exit 1; }
echo "window, click, screenshot and save: ok"
