#!/usr/bin/env python3
"""A new player's first run in a real window, driven as a person would.

    first_run.py BRIMFUL_BINARY ASSETS_DIR WORK_DIR

Run by window_first_run.sh under an Xvfb display of its own. The program
starts with no arguments but an empty data folder (so at its logo scene),
and xdotool then plays the tutorial's stroke and pin pull, presses NEXT,
types a nickname into the popup of the first leaderboard and confirms it with
Return, and plays levels 3 to 8 from their recorded solutions (read from
assets/solutions now, so a re-recorded solution is played as it stands),
mapped from the logical 1080 x 2340 screen to window pixels through the
letterbox, pressing NEXT each time. Each step is checked on a picture of the
window (xwd); at the end Escape quits and the data folder must hold what the
hour earned. With BRIMFUL_E2E_SHOTS=DIR the pictures are kept there as PNGs.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwd_png import XwdImage, read_xwd, write_png  # noqa: E402

binary, assets, work = sys.argv[1], sys.argv[2], sys.argv[3]
data = os.path.join(work, "data")
keep = os.environ.get("BRIMFUL_E2E_SHOTS")
shots = keep or os.path.join(work, "shots")
os.makedirs(shots, exist_ok=True)
W = H = 0
window = ""
started = time.monotonic()


def fail(message, picture=None):
    log = open(os.path.join(work, "run.log")).read() if os.path.exists(os.path.join(work, "run.log")) else ""
    print(f"FAILED after {time.monotonic() - started:.1f} s: {message}")
    if picture:
        print(f"  picture: {picture}")
    print(f"  prefs: {prefs()}")
    print(log[-3000:])
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


# ---------------------------------------------------------------- the window's picture

class Shot:
    def __init__(self, name):
        self.dump = os.path.join(work, name + ".xwd")
        with open(self.dump, "wb") as out:
            subprocess.run(["xwd", "-silent", "-id", window], stdout=out, check=True)
        self.image = XwdImage(self.dump)
        self.width, self.height = self.image.width, self.image.height
        self.path = os.path.join(shots, name + ".png")
        self.name = name

    def save(self, always=False):
        """Keeps the picture as a PNG when asked to (BRIMFUL_E2E_SHOTS) or for a failure."""
        if keep or always:
            write_png(self.path, *read_xwd(self.dump))
        return self.path

    def at(self, x, y):  # a logical point, y up
        wx, wy = to_window(x, y)
        return self.image.pixel(min(max(wx, 0), self.width - 1), min(max(wy, 0), self.height - 1))

    def near(self, x, y, colour, tolerance=40, radius=4):
        """Some pixel within `radius` logical pixels of (x, y) has about `colour`."""
        for dx in (-radius, 0, radius):
            for dy in (-radius, 0, radius):
                p = self.at(x + dx, y + dy)
                if all(abs(a - b) <= tolerance for a, b in zip(p, colour)):
                    return True
        return False


def to_window(x, y):
    scale = min(W / 1080.0, H / 2340.0)
    ox, oy = (W - 1080.0 * scale) / 2.0, (H - 2340.0 * scale) / 2.0
    return round(ox + x * scale), round(oy + (2340.0 - y) * scale)


ORANGE = (0xF2, 0xA5, 0x41)   # RETRY
GREEN = (0x4C, 0xC3, 0x6B)    # NEXT
GOLD = (0xFF, 0xD5, 0x4A)     # an earned star
WHITE = (0xFF, 0xFF, 0xFF)    # the nickname popup's panel
RETRY_AT, NEXT_AT = (70, 150), (850, 150)     # on each button, off its icon and label
POPUP_AT = (540, 1270)                         # the popup's panel, above its field
BOARD_STARS = [(380, 1940), (540, 1940), (700, 1940)]


def wait_for(what, test, seconds):
    """Takes pictures until `test(shot)` holds; the last one is saved under `what`."""
    end = time.monotonic() + seconds
    while True:
        shot = Shot(what)
        if test(shot):
            shot.save()
            print(f"{time.monotonic() - started:5.1f} s  {what}", flush=True)
            return shot
        if time.monotonic() > end:
            fail(f"waited {seconds} s for {what}", shot.save(always=True))
        time.sleep(0.05)


def level_shown(shot):
    return shot.near(*RETRY_AT, ORANGE)


def next_shown(shot):
    return shot.near(*NEXT_AT, GREEN)


def click(x, y):
    wx, wy = to_window(x, y)
    xdotool("mousemove", "--window", window, wx, wy, "sleep", "0.05", "mousedown", "1", "sleep", "0.06", "mouseup", "1")


# ---------------------------------------------------------------- touch timelines

def finger_events(timeline):
    """(frame, phase, x, y) of finger 0, from both forms of a touch timeline."""
    events = []
    for entry in timeline.get("frames", []):
        for t in entry["touches"]:
            if t.get("id", 0) == 0 and t["phase"] != "Stationary":
                events.append((entry["frame"], t["phase"], t["x"], t["y"]))
    for stroke in timeline.get("strokes", []):
        if stroke.get("id", 0) != 0:
            continue
        start, step, points = stroke["start"], stroke.get("framesPerPoint", 1), stroke["points"]
        for i, (x, y) in enumerate(points):
            events.append((start + i * step, "Began" if i == 0 else "Moved", x, y))
        events.append((start + len(points) * step, "Ended", *points[-1]))
    return sorted(events, key=lambda e: e[0])


def play(timeline_file, slow=1.0):
    """Plays a timeline with the mouse in one xdotool run, frames at 60 a second (`slow` stretches it)."""
    steps, last = [], 0
    for frame, phase, x, y in finger_events(json.load(open(timeline_file))):
        if frame > last:
            steps += ["sleep", f"{(frame - last) * slow / 60.0:.3f}"]
        last = frame
        wx, wy = to_window(x, y)
        steps += ["mousemove", "--window", window, wx, wy]
        if phase == "Began":
            steps += ["mousedown", "1"]
        elif phase in ("Ended", "Canceled"):
            steps += ["mouseup", "1"]
    xdotool(*steps)


def prefs():
    try:
        return json.load(open(os.path.join(data, "prefs.json")))
    except (OSError, ValueError):
        return {}


def pref(store, key):
    """An integer or string of the store file."""
    for section in ("ints", "strings"):
        if key in store.get(section, {}):
            return store[section][key]
    return None


def gold_stars(shot):
    return sum(1 for x, y in BOARD_STARS if shot.near(x, y, GOLD, 30))


# ---------------------------------------------------------------- the first hour

game = subprocess.Popen([binary, "--data-dir", data], stdout=open(os.path.join(work, "run.log"), "w"),
                        stderr=subprocess.STDOUT)
try:
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brimful"],
                           capture_output=True, text=True, timeout=20).stdout.split()
except subprocess.TimeoutExpired:
    found = []
if not found:
    fail("no Brimful window appeared")
window = found[0]
geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout
size = dict(line.split("=") for line in geometry.split())
W, H = int(size["WIDTH"]), int(size["HEIGHT"])
# The window carries the game's icon (xprop, where it is installed, reads it).
if subprocess.run(["sh", "-c", "command -v xprop"], capture_output=True).returncode == 0:
    for _ in range(40):  # the icon comes right after the window is shown
        icon = subprocess.run(["xprop", "-id", window, "-len", "16", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                              capture_output=True, text=True).stdout.partition("=")[2].split(",")
        if len(icon) >= 2 and all(v.strip().isdigit() and int(v) >= 16 for v in icon[:2]):
            break  # width and height of a real picture
        time.sleep(0.05)
    else:
        fail("the window has no icon of its own")

# The logo: the game's name in white on the dark blue, never black.
logo = wait_for("01-logo", lambda s: any(s.near(x, 1120, WHITE, 30, 6) for x in range(200, 900, 20)), 10)

# The tutorial, playable at once: its HUD shows, nothing dims it, nothing asks.
tutorial = wait_for("02-tutorial", level_shown, 15)
if tutorial.near(*POPUP_AT, WHITE, 10):
    fail("a popup covers the tutorial", tutorial.save(always=True))
time.sleep(0.3)
play(os.path.join(assets, "solutions", "002.json"), slow=1.3)  # the hand's stroke, slower than a test, then the pin
wait_for("03-tutorial-star", next_shown, 20)
click(930, 150)

# The first leaderboard asks for a nickname; the keyboard types straight into it and Return confirms.
wait_for("04-popup", lambda s: s.near(*POPUP_AT, WHITE, 10), 10)
time.sleep(0.5)
xdotool("type", "--delay", "60", "Tester")
xdotool("key", "Return")
board = wait_for("05-leaderboard", lambda s: not s.near(*POPUP_AT, WHITE, 10) and gold_stars(s) >= 1, 10)
time.sleep(0.8)  # the strip has filled
board = Shot("05-leaderboard")
board.save()
stars_shown = {2: gold_stars(board)}

for level in range(3, 9):
    shot = wait_for(f"{level:02d}-level", lambda s: level_shown(s) and pref(prefs(), "Scene") == level, 20)
    time.sleep(0.2)
    play(os.path.join(assets, "solutions", f"{level:03d}.json"))
    wait_for(f"{level:02d}-star", next_shown, 20)
    click(930, 150)
    wait_for(f"{level:02d}-leaderboard", lambda s: gold_stars(s) >= 1 and not level_shown(s), 10)
    time.sleep(0.9)  # the strip has filled and the earned stars have turned gold
    board = Shot(f"{level:02d}-leaderboard")
    board.save()
    stars_shown[level] = gold_stars(board)

wait_for("09-level", lambda s: level_shown(s) and pref(prefs(), "Scene") == 9, 20)

# F11 with no window manager: the window covers the screen and the picture fills it.
xdotool("key", "--window", window, "F11")
time.sleep(0.8)
geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout
size = dict(line.split("=") for line in geometry.split())
W, H = int(size["WIDTH"]), int(size["HEIGHT"])
root = dict(line.split("=") for line in subprocess.run(["xdotool", "getdisplaygeometry", "--shell"],
                                                       capture_output=True, text=True).stdout.split())
if (W, H) != (int(root["WIDTH"]), int(root["HEIGHT"])):
    fail(f"F11 left the window at {W}x{H}")
wait_for("10-fullscreen", level_shown, 5)

xdotool("key", "--window", window, "Escape")
pressed = time.monotonic()
try:
    game.wait(timeout=5)
except subprocess.TimeoutExpired:
    fail("Escape did not quit within 5 s")
if time.monotonic() - pressed > 1.0:
    fail(f"Escape took {time.monotonic() - pressed:.2f} s to quit")
if game.returncode != 0:
    fail(f"brimful exited with {game.returncode}")

store = prefs()
problems = []
if pref(store, "Nickname") != "Tester":
    problems.append(f"Nickname is {pref(store, 'Nickname')!r}")
if pref(store, "Scene") != 9:
    problems.append(f"Scene is {pref(store, 'Scene')!r}")
if not isinstance(pref(store, "LevelNumber"), int) or pref(store, "LevelNumber") < 2:
    problems.append(f"LevelNumber is {pref(store, 'LevelNumber')!r}")
for level in range(2, 9):
    best = pref(store, f"BestStars_{level:03d}")
    if not isinstance(best, int) or best < 1:
        problems.append(f"BestStars_{level:03d} is {best!r}")
    elif stars_shown[level] > best:
        problems.append(f"level {level}: the leaderboard showed {stars_shown[level]} gold stars of {best} earned")
rank = pref(store, "CurrentRank")
if not isinstance(rank, int) or rank >= 1200:
    problems.append(f"CurrentRank is {rank!r}, not better than the default 1200")
if problems:
    fail("; ".join(problems))
print(f"first run: logo, tutorial, nickname, levels 3 to 8 in {time.monotonic() - started:.1f} s; "
      f"gold stars on the leaderboards {stars_shown}; rank {rank}")
