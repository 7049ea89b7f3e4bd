#!/usr/bin/env bash
# A level played as a person would: the real program opens level 3 in a window
# under Xvfb, xdotool draws the level's recorded solution with the mouse (its
# points turned from the logical 1080 x 2340 screen into window pixels through
# the letterbox), and the run must end with stars earned, the drawn line on the
# screenshot and water balls lying in the cup.
#   window_plays_level.sh BRIMFUL_BINARY ASSETS_DIR
set -euo pipefail
binary=$1
assets=$2
work=$(mktemp -d)
game=
xvfb_pid=
stop() {
  for pid in $game $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT

# shellcheck source=start_xvfb.sh
source "$(dirname "$0")/start_xvfb.sh"

# Enough frames for the drawing and for the balls to roll home (about 6 s headless).
ASAN_OPTIONS=$window_asan "$binary" --scene 3 --data-dir "$work/data" --frames 900 \
  --screenshot "$work/shot.png" >"$work/run.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Brimful' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no Brimful window appeared"; cat "$work/run.log"; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT

# One xdotool command per stroke: press at the first point, move through the
# rest a frame or two apart, release at the last.
python3 - "$assets/solutions/003.json" "$WIDTH" "$HEIGHT" >"$work/strokes" <<'PY'
import json, sys
solution, width, height = json.load(open(sys.argv[1])), float(sys.argv[2]), float(sys.argv[3])
scale = min(width / 1080.0, height / 2340.0)
ox, oy = (width - 1080.0 * scale) / 2.0, (height - 2340.0 * scale) / 2.0
for stroke in solution["strokes"]:
    pause = 0.017 * stroke.get("framesPerPoint", 1)
    points = [(round(ox + x * scale), round(oy + (2340 - y) * scale)) for x, y in stroke["points"]]
    steps = [f"mousemove --window WINDOW {points[0][0]} {points[0][1]}", "sleep 0.05", "mousedown 1", "sleep 0.05"]
    for x, y in points[1:]:
        steps += [f"mousemove --window WINDOW {x} {y}", f"sleep {pause:.3f}"]
    steps += ["sleep 0.05", "mouseup 1"]
    print(" ".join(steps))
PY
while read -r stroke; do
  # shellcheck disable=SC2086
  xdotool ${stroke//WINDOW/$window}
  sleep 0.6
done <"$work/strokes"

wait "$game" || { echo "brimful failed"; cat "$work/run.log"; exit 1; }
game=
result=$(grep '^{"scene"' "$work/run.log" | tail -n 1)
echo "result: $result"
stars=$(sed -n 's/.*"stars":\([0-9]\).*/\1/p' <<<"$result")
[ -n "$stars" ] && [ "$stars" -ge 1 ] || { echo "no star earned"; cat "$work/run.log"; exit 1; }

# The screenshot, decoded here (zlib and the PNG filters) into plain pixels.
[ -s "$work/shot.png" ] || { echo "no screenshot written"; exit 1; }
python3 - "$work/shot.png" "$assets/solutions/003.json" <<'PY'
import json, struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"unexpected PNG format {depth}/{colour}"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = prev[x], prev[x - channels] if x >= channels else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows

w, h, ch, rows = read_png(sys.argv[1])
assert (w, h) == (1080, 2340), f"screenshot is {w}x{h}"
def pixel(x, y):  # logical, y up
    row = rows[h - 1 - y]
    return tuple(row[x * ch:x * ch + 3])

# The line: its colour (near white) along the middle of the first stroke.
stroke = json.load(open(sys.argv[2]))["strokes"][0]["points"]
near_white = lambda p: min(p) > 215
on_line = sum(1 for x, y in stroke[5:-5] if any(near_white(pixel(x + dx, y + dy)) for dx in range(-3, 4) for dy in range(-3, 4)))
assert on_line >= len(stroke[5:-5]) * 0.8, f"the line shows at {on_line} of {len(stroke) - 10} of its points"

# The balls in the cup: water blue (#3BA7FF) inside the cup's bowl, around the stroke's end.
ex, ey = stroke[-1]
water = lambda p: p[2] > 200 and 120 < p[1] < 200 and p[0] < 110
blue = sum(1 for x in range(ex - 200, ex + 200, 2) for y in range(ey - 250, ey + 150, 2) if 0 <= x < w and 0 <= y < h and water(pixel(x, y)))
assert blue > 500, f"only {blue} water-blue samples around the cup"
print(f"line at {on_line} points, {blue} water samples in the cup")
PY
echo "level 3 played in a window: stars $stars, line and balls on the screenshot"
