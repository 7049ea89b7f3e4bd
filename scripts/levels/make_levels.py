#!/usr/bin/env python3
"""Writes Brimful's level scenes (assets/scenes/level_NNN.json), their recorded
solutions (assets/solutions/NNN.json) and the build list from the level
definitions below, then (with --play) replays every solution headless and
prints what it earned.

    scripts/levels/make_levels.py            write the files
    scripts/levels/make_levels.py --play     write them and replay each solution
    scripts/levels/make_levels.py --play 7   only level 7

The JSON files are the levels: once written they can be edited by hand. Rerunning
this script overwrites them, so make lasting changes in the definitions here.
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))

from kit import Level, dump  # noqa: E402
from scene import scene, star_amount  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = []


def level(number, title, teaches):
    def wrap(build):
        LEVELS.append((number, title, teaches, build))
        return build
    return wrap


# ---------------------------------------------------------------- the curve

@level(3, "Downhill", "one long ramp")
def downhill(L):
    pin = L.hopper(1.8, 4.8, 1.3, balls=("W", 10, 3))
    L.cup("W", -3, -4, 1.8, 1.4)
    L.budget = 10
    L.stars = (30, 60, 85)
    L.solution.stroke((2.9, 3.9), (-2.1, -2.2))
    L.solution.pull(pin)


@level(4, "Hook", "a bent stroke catches a throw")
def hook(L):
    pin = L.hopper(-0.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", -2.6, -4.6, 1.8, 1.4)
    L.seg((-1.6, 4.6), (2.4, 2.8))
    L.budget = 11
    L.stars = (30, 60, 80)
    L.restart_after = 3
    L.solution.stroke((4.4, 3.8), (3.9, 1.9), (-1.8, -2.6))
    L.solution.pull(pin)


@level(5, "Zigzag", "two strokes share one ink")
def zigzag(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", -2.8, -4, 1.8, 1.4)
    L.box(-2.5, 2, 4.2, 0.3, name="Shelf")
    L.budget = 12.5
    L.solution.stroke((-3.4, 5), (0.3, 3.8))
    L.solution.stroke((3, 3.2), (-1.8, -1.9))
    L.solution.pull(pin)


@level(6, "Bank shot", "no drawing on the hatching")
def bank_shot(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", 2.9, -7, 2.2, 1.6, back=3.4)
    L.no_draw(1.4, 4.7, -8.6, 2)
    L.budget = 7
    L.solution.stroke((-3.4, 5), (1.3, 2.2))
    L.solution.pull(pin)


@level(7, "Funnel", "two arms with a gap catch a curtain")
def funnel(L):
    pin = L.hopper(-0.9, 6, 3, balls=("W", 14, 7))
    L.cup("W", -0.9, -7, 1.4, 2.2)
    L.budget = 12
    L.restart_after = 3
    L.solution.stroke((-3, 2), (-1.45, -3))
    L.solution.stroke((1.2, 2), (-0.35, -3))
    L.solution.pull(pin)


@level(8, "Hot pool", "water touching lava dies")
def hot_pool(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("W", 10, 3))
    L.tray(-1.6, -1.6, 3.6, 0.8, balls=("L", 8, 8))
    L.cup("W", 2.6, -2.6, 1.8, 1.4)
    L.budget = 9
    L.solution.stroke((-3.4, 4.8), (1.5, -0.6))
    L.solution.pull(pin)


@level(9, "Two cups", "each cup takes one liquid")
def two_cups(L):
    water = L.hopper(-2.6, 4.5, 1.3, balls=("W", 9, 3))
    lava = L.hopper(0.9, 4.5, 1, balls=("L", 6, 2))
    L.cup("W", 0.6, -4.2, 1.6, 1.4)
    L.cup("L", 3.2, -4.2, 1.4, 1.2)
    L.budget = 16
    L.restart_after = 3
    L.tracking = 14
    L.solution.stroke((-3.4, 3.6), (0.1, -2.6))
    L.solution.stroke((0.1, 3.6), (2.7, -2.7))
    L.solution.pull(water)
    L.solution.pull(lava)


# ---------------------------------------------------------------- writing

def write(number, title, teaches, build):
    L = Level(number, title, teaches)
    build(L)
    doc = scene(L)
    doc["comment"] = f"{title}: {teaches}"
    with open(os.path.join(ROOT, "assets", "scenes", f"level_{number:03d}.json"), "w") as f:
        f.write(dump(doc))
    total = sum(L.ball_counts.values())
    amounts = [star_amount(p, total) for p in L.stars]
    solution = L.solution.to_json(f"level {number} \"{title}\": three stars ({amounts[2]} of {total})")
    os.makedirs(os.path.join(ROOT, "assets", "solutions"), exist_ok=True)
    with open(os.path.join(ROOT, "assets", "solutions", f"{number:03d}.json"), "w") as f:
        f.write(json.dumps(solution, separators=(",", ":")) + "\n")
    return L


def write_build(numbers):
    build = {"scenes": ["scenes/logo.json", "scenes/loading.json", "scenes/level_002.json"] +
             [f"scenes/level_{n:03d}.json" for n in numbers if n != 2]}
    with open(os.path.join(ROOT, "assets", "build.json"), "w") as f:
        f.write(json.dumps(build, indent=2) + "\n")


def play(number):
    binary = os.path.join(ROOT, "build", "brimful")
    out = subprocess.run([binary, "--headless", "--scene", str(number), "--input",
                          os.path.join(ROOT, "assets", "solutions", f"{number:03d}.json"), "--until-settled",
                          "--data-dir", "/tmp/brimful-levels"], capture_output=True, text=True)
    return out.stdout.strip().splitlines()[-1] if out.stdout.strip() else out.stderr.strip()


def main(argv):
    only = [int(a) for a in argv if a.isdigit()]
    for number, title, teaches, build in LEVELS:
        write(number, title, teaches, build)
    write_build([n for n, *_ in LEVELS])
    if "--play" in argv:
        for number, *_ in LEVELS:
            if only and number not in only:
                continue
            print(f"{number:3d} {play(number)}")


if __name__ == "__main__":
    main(sys.argv[1:])
