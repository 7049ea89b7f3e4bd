#!/usr/bin/env python3
"""Scaffolds Brimful levels: writes a level scene (assets/scenes/level_NNN.json)
and its first recorded solution (assets/solutions/NNN.json) from a short
definition (a hopper with its pin, cups, planks, teleporters, ...).

The level files are the levels. Once written, a person or a tool edits them,
and this script never overwrites one unless told to:

    scripts/levels/make_levels.py --new 35 "Title"   scaffold a new level 35 from the
                                                     starter definition and add it to
                                                     assets/build.json
    scripts/levels/make_levels.py 7                  write level 7 from its definition
                                                     below, if its files do not exist
    scripts/levels/make_levels.py --force 7          write it even over its files
    scripts/levels/make_levels.py --play 7           replay level 7's solution headless
                                                     (writes nothing that exists)

The definitions below are how the shipped levels were first laid out; the files
may have moved on since. Check a level with `build/brimful --check-scenes --replay`.
"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))

from kit import Level, Pin, dump  # noqa: E402
from scene import scene, star_amount  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = []
NEXT_BUTTON = (930, 150)      # the next-level button of LevelCanvas, in screen pixels
GRAVITY_BUTTON = (720, 95)  # the gravity button, in the blocked band at the bottom


def level(number, title, teaches):
    def wrap(build):
        LEVELS.append((number, title, teaches, build))
        return build
    return wrap


# ---------------------------------------------------------------- shared layouts

def vault(L):
    """The sealed box around a cup at the bottom right that only a portal reaches."""
    L.box(1.35, -3.6, 0.15, 7.8, name="Vault")
    L.box(2.875, 0.3, 3.15, 0.15, name="Vault")


def two_necks(L):
    """Two ramps from the hoppers meeting in two short necks above the middle."""
    L.seg((-3.4, 4.9), (-0.9, 3.6))
    L.seg((2.2, 4.9), (0.1, 3.6))
    L.seg((-0.975, 2.8), (-0.975, 3.65))
    L.seg((0.175, 2.8), (0.175, 3.65))


def caged_water_over_lava(L):
    """Water shut in a cage on a wooden floor that reaches over a tray of lava."""
    L.ball_grid("W", 8, 2, -1.6, 3.1)
    L.box(-2.175, 3.9, 0.15, 1.8)
    L.box(-1.025, 2.9, 0.15, 3.8, name="Divider")
    L.box(-1.6, 4.875, 1.3, 0.15, name="Lid")
    L.wood(-0.8, 3, 2.9, 0.2)
    L.tray(-0.2, 0, 1.4, 0.8, balls=("L", 4, 3))


# ---------------------------------------------------------------- the curve

@level(2, "Draw, then pull", "draw first, then pull the pin")
def tutorial(L):
    pin = L.hopper(-2.2, 3.5, 1.3, balls=("W", 9, 3))
    for obj in L.objects:
        if obj["name"] == "Pin":
            obj["components"][0]["enabled"] = False  # the hand shows the stroke before the pin can be pulled
    L.cup("W", 2.2, -4, 1.8, 1.4)
    L.objects.append({"name": "Hand", "position": [-3.2, 2.6, -1], "components": [
        {"type": "SpriteRenderer", "shape": "Hand", "size": [1.2, 1.2], "color": "#FFE1C4", "flipX": True,
         "sortingOrder": 5},
        {"type": "HandFollower", "drawingPath": "Level/HandPaths/Draw", "pullingPath": "Level/HandPaths/Pull",
         "speed": 4}]})
    L.objects.append({"name": "HandPaths", "children": [
        {"name": "Draw", "components": [{"type": "PathCreator", "points": [[-3.2, 2.6], [1.3, -2]]}]},
        {"name": "Pull", "components": [{"type": "PathCreator", "points": [[-1.1, 3.4], [0.35, 3.4]]}]}]})
    L.objects.append({"name": "Tutorial", "components": [
        {"type": "TutorialManager", "boltCollider": "Level/Pin", "handFollower": "Level/Hand"}]})
    L.budget = 9
    L.stars = (30, 60, 80)
    L.tracking = 12
    L.solution.stroke((-3.2, 2.6), (1.3, -2), spacing=0.08)  # 1.3 s of drawing teaches the hand
    L.solution.wait(0.5)
    L.solution.pull(pin)


@level(3, "Downhill", "one long ramp")
def downhill(L):
    pin = L.hopper(1.8, 4.8, 1.3, balls=("W", 10, 3))
    L.cup("W", -3, -4, 1.8, 1.4)
    L.budget = 10
    L.stars = (30, 60, 85)
    L.solution.stroke((2.9, 3.9), (-2.1, -2.2))
    L.solution.pull(pin)


@level(16, "Hook", "a bent stroke catches a throw")
def hook(L):
    pin = L.hopper(-0.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", -2.6, -4.6, 1.8, 1.4)
    L.seg((-1.6, 4.6), (2.4, 2.8))
    L.budget = 11
    L.stars = (30, 60, 80)
    L.restart_after = 3
    L.solution.stroke((4.4, 3.8), (3.9, 1.9), (-1.8, -2.6))
    L.solution.pull(pin)


@level(19, "Zigzag", "two strokes share one ink")
def zigzag(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", -2.8, -4, 1.8, 1.4)
    L.box(-2.425, 2, 4.05, 0.3, name="Shelf")
    L.budget = 12.5
    L.solution.stroke((-3.4, 5), (0.3, 3.8))
    L.solution.stroke((3, 3.2), (-1.8, -1.9))
    L.solution.pull(pin)


@level(4, "Bank shot", "no drawing on the hatching")
def bank_shot(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("W", 10, 3))
    L.cup("W", 2.9, -7, 2.2, 1.6, back=3.4, counter=(-2.35, 0))
    L.no_draw(1.4, 4.45, -8.6, 2)
    L.budget = 7
    L.solution.stroke((-3.4, 5), (1.3, 2.2))
    L.solution.pull(pin)


@level(8, "Funnel", "two arms with a gap catch a curtain")
def funnel(L):
    pin = L.hopper(-0.9, 6, 3, balls=("W", 14, 7))
    L.cup("W", -0.9, -7, 1.4, 2.2)
    L.budget = 12
    L.stars = (55, 70, 85)  # the six balls straight above the cup fall in by themselves
    L.restart_after = 3
    L.solution.stroke((-3, 2), (-1.45, -3))
    L.solution.stroke((1.2, 2), (-0.35, -3))
    L.solution.pull(pin)


@level(6, "Hot pool", "water touching lava dies")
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



@level(7, "Acid test", "acid crosses lava that water cannot")
def acid_test(L):
    pin = L.hopper(-2.6, 6, 1.3, balls=("A", 9, 3))
    L.seg((-1.2, -2.4), (2.2, -2.62), name="Shelf")
    L.box(-1.275, -2.2, 0.15, 0.7, name="ShelfLip")
    L.ball_grid("L", 6, 6, 0.7, -2.4)
    L.cup("A", 3.2, -6.6, 1.6, 1.4, back=-3.2)
    L.budget = 9
    L.stars = (30, 60, 85)
    L.solution.stroke((-3.6, 4.4), (-1.1, -2.0))
    L.solution.pull(pin)


@level(17, "Trapdoor", "lava blocks the road; empty it first")
def trapdoor(L):
    water = L.hopper(-2.8, 6, 1.3, balls=("W", 9, 3))
    L.box(-0.675, 2.6, 0.15, 0.85, name="Pocket")
    L.box(0.675, 2.6, 0.15, 0.85, name="Pocket")
    pocket, travel = L.pin(-0.7, 1.05, 2.2, name="PocketPin")
    from kit import Pin
    pocket = Pin(pocket, travel)
    L.ball_grid("L", 4, 2, 0, 2.2)
    L.cup("L", 0, -4, 1.4, 1.2)
    L.cup("W", 3.4, -3, 1.6, 1.4, back=3.4)
    L.seg((-3.9, 4.3), (-0.6, 3.1))
    L.seg((0.6, 3), (2.5, 2.4))
    L.budget = 3
    L.stars = (40, 65, 85)  # the pocket's four lava balls fall into their cup by themselves
    L.zone = (-9.5, 1.8)
    L.tracking = 8
    L.solution.pull(pocket)
    L.solution.wait(1.5)
    L.solution.stroke((-0.9, 3.15), (0.9, 3.05))
    L.solution.pull(water)


@level(15, "Upside down", "gravity: balls roll up a line's underside")
def upside_down(L):
    L.tray(-2.6, -3.5, 1.8, 0.9, balls=("W", 10, 4))
    L.cup("W", 2.2, 6.8, 1.8, 1.4, inverted=True)
    L.gravity_button = True
    L.budget = 10
    L.zone = (-2.2, 9.5)
    L.solution.stroke((-3.9, -1.4), (1.4, 4.9))
    L.solution.press(GRAVITY_BUTTON, 0)


@level(5, "Portal", "a teleporter reaches a sealed cup")
def portal(L):
    pin = L.hopper(1, 5.5, 1.3, balls=("W", 10, 3))
    L.cup("W", 3, -7.2, 1.8, 1.4)
    vault(L)
    L.tray(-3.3, -3.8, 1.6, 0.9)
    L.teleporter((-3.3, -3.3), 0.6, (3, -1))
    L.budget = 10.5
    L.solution.stroke((2.2, 4.6), (-2.8, -2.6))
    L.solution.pull(pin)


@level(18, "Spring", "a bouncer lifts water up")
def spring(L):
    pin = L.hopper(-3, 1, 1, balls=("W", 8, 2))
    L.cup("W", -2.6, 3, 1.6, 1.3)
    L.seg((3.45, -1.7), (3.45, 5))
    L.seg((0.5, 4.9), (-1.7, 4.4))
    L.bouncer(2.8, -1.5, 1, 0.2, 8, 12)
    L.budget = 8
    L.stars = (30, 60, 85)
    L.solution.stroke((-3.8, 0), (2.3, -1.2))
    L.solution.pull(pin)


@level(20, "Seesaw", "time a pull to a rocking bar")
def seesaw(L):
    pin = L.hopper(0, 6, 1.3, balls=("W", 9, 3))
    L.tray(-3, -2, 2, 0.7, balls=("L", 4, 4))
    L.cup("W", -2.8, -7, 1.8, 1.4)
    L.seesaw(0, 2.2, 3.6, 25, 2.5)
    L.budget = 10
    L.stars = (30, 60, 85)
    L.solution.stroke((3.6, 1.2), (-1.9, -5.4))
    L.solution.frame = max(L.solution.frame, 362)  # the bar tilts right as the water lands
    L.solution.pull(pin)


@level(11, "Burn", "lava burns wood")
def burn(L):
    pin = L.hopper(-2.6, 3.5, 1, balls=("L", 8, 2))
    L.cup("L", 2, -3.5, 1.6, 1.5, back=0.6, lid=True)
    L.budget = 7
    L.solution.stroke((-3.3, 2.6), (0.9, -0.7))
    L.solution.pull(pin)


@level(10, "Eraser", "new ink eats the oldest stroke from its start")
def eraser(L):
    lava = L.hopper(-2.2, 6.2, 1, balls=("L", 6, 2))
    water = L.hopper(1, 6.2, 1, balls=("W", 8, 2))
    L.cup("L", -2.8, -4.6, 1.6, 1.4)
    L.cup("W", 2.5, -4.6, 1.8, 1.4)
    two_necks(L)
    L.budget = 8
    L.tracking = 15
    L.restart_after = 3
    L.solution.stroke((0.6, 2.4), (-2, -2.7))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.stroke((-1.4, 2.4), (1.9, -2.7))
    L.solution.pull(water)


@level(21, "Catch and flip", "collect, then flip")
def catch_and_flip(L):
    pin = L.hopper(-2.6, 6.2, 1.3, balls=("W", 9, 3))
    L.cup("W", 2, 7.4, 2, 1.4, inverted=True)
    L.gravity_button = True
    L.budget = 11
    L.stars = (30, 60, 85)
    L.zone = (-9.5, -1)
    L.solution.stroke((-3.4, 5.2), (2.0, 0), (2.6, 1.8))
    L.solution.pull(pin)
    L.solution.wait(4)
    L.solution.press(GRAVITY_BUTTON, 0)


@level(14, "Crossing", "crossing paths; water takes a portal")
def crossing(L):
    water = L.hopper(-2.4, 6, 1, balls=("W", 8, 2))
    lava = L.hopper(1.6, 6, 1, balls=("L", 6, 2))
    L.cup("L", -2.8, -5.2, 1.6, 1.4)
    L.cup("W", 2.8, -5.2, 1.8, 1.4, counter=(-1.9, -0.6))
    L.tray(-3.3, 0, 1.4, 0.8)
    L.teleporter((-3.3, 0.45), 0.55, (2.8, -2.8))
    L.budget = 15
    L.stars = (60, 75, 90)  # half pulls let up to seven balls in without a line
    L.tracking = 15
    L.restart_after = 3
    L.solution.stroke((-1.7, 5.1), (-2.6, 1.2))
    L.solution.stroke((2.4, 5), (-2.1, -3.5))
    L.solution.pull(water)
    L.solution.pull(lava)


@level(12, "Fuse", "lava burns the water's floor; split the fall")
def fuse(L):
    L.ball_grid("W", 8, 2, -1.6, 3.1)
    lava = L.hopper(-0.25, 6, 1, balls=("L", 4, 2))
    L.cup("W", -3.3, -4, 1.6, 1.4)
    L.cup("L", 3.2, -4, 1.6, 1.4)
    L.box(-2.175, 3.9, 0.15, 1.8)
    L.box(-1.025, 2.9, 0.15, 3.8, name="Divider")
    L.box(0.575, 3.4, 0.15, 0.6, name="Lip")
    L.wood(-0.8, 3, 2.9, 0.2)
    L.budget = 9.5
    L.tracking = 9
    L.zone = (-9.5, 2.5)
    L.solution.stroke((-2.7, -2.4), (-1, 0.7), (2.5, -2.4))
    L.solution.pull(lava)


@level(13, "Fire portal", "lava goes first to open the water's cup")
def fire_portal(L):
    lava = L.hopper(-3.2, 6.2, 1, balls=("L", 4, 2))
    water = L.hopper(-0.6, 6.2, 1, balls=("W", 8, 2))
    L.cup("W", 3, -7.4, 1.8, 1.4, lid=True)
    vault(L)
    L.tray(-3.3, -1, 1.4, 0.8)
    L.teleporter((-3.3, -0.55), 0.55, (3, -1))
    L.budget = 7.5
    L.solution.stroke((0.3, 5.2), (-2.6, -0.2))
    L.solution.pull(lava)
    L.solution.wait(4)
    L.solution.pull(water)


@level(22, "Water first", "water crosses before lava burns the bridge")
def water_first(L):
    water = L.hopper(-2.8, 6, 1, balls=("W", 8, 2))
    lava = L.hopper(0, 6, 1, balls=("L", 4, 2))
    L.cup("L", 0, -2, 1.4, 1.4)
    L.cup("W", 3.3, -3, 1.6, 1.4, back=0.5)
    L.seg((-3.6, 3.4), (-0.8, 1))
    L.wood(0, 0.92, 1.6, 0.15)
    L.budget = 4
    L.tracking = 9
    L.solution.stroke((0.75, 0.95), (2.6, -1.3))
    L.solution.pull(water)
    L.solution.wait(3)
    L.solution.pull(lava)


@level(26, "Acid shortcut", "acid takes the lava road, water keeps clear of it")
def acid_shortcut(L):
    acid = L.hopper(-2.8, 6.2, 1.3, balls=("A", 8, 3))
    water = L.hopper(0.8, 6.2, 1, balls=("W", 6, 2))
    L.seg((-1.2, -2.4), (2.2, -2.62), name="Shelf")
    L.box(-1.275, -2.2, 0.15, 0.7, name="ShelfLip")
    L.ball_grid("L", 6, 6, 0.7, -2.4)
    L.cup("A", 3.2, -6.6, 1.6, 1.4, back=-3.2)
    L.cup("W", 3.3, -0.6, 1.4, 1.2)
    L.budget = 14
    L.tracking = 15
    L.restart_after = 3
    L.solution.stroke((-3.6, 4.8), (-1.0, -2.15))
    L.solution.stroke((0.1, 5.0), (3.0, 0.8))
    L.solution.pull(acid)
    L.solution.pull(water)


@level(23, "Flip and burn", "lava reaches wood from below")
def flip_and_burn(L):
    caged_water_over_lava(L)
    L.cup("W", -3.4, -4.6, 1.6, 1.4)
    L.gravity_button = True
    L.budget = 5.5
    L.zone = (-9.5, 2.5)
    L.solution.stroke((-1.15, 0.9), (-2.7, -2.9))
    L.solution.press(GRAVITY_BUTTON, 0)
    L.solution.wait(2.5)
    L.solution.press(GRAVITY_BUTTON, 0)



@level(29, "Everything flips", "gravity flips every ball, lava too")
def everything_flips(L):
    lava = L.hopper(1.6, 6, 1, balls=("L", 4, 2))
    L.tray(-3, -4, 1.6, 0.8, balls=("W", 6, 3))
    L.cup("L", 3.4, 0, 1.4, 1.4)
    L.cup("W", -0.8, 7.4, 1.8, 1.4, inverted=True)
    L.gravity_button = True
    L.budget = 14
    L.zone = (-2.8, 5.5)
    L.solution.stroke((0.8, 5), (2.8, 1.9))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.stroke((-4.2, -2.4), (-1.5, 5.8))
    L.solution.press(GRAVITY_BUTTON, 0)


@level(39, "Track layer", "draw the second ramp while they roll")
def track_layer(L):
    pin = L.hopper(-2.8, 6, 1.3, balls=("W", 9, 3))
    L.cup("W", -2.8, -4.4, 1.8, 1.4)
    L.box(-2.425, 1.5, 4.05, 0.3, name="Shelf")
    L.budget = 9
    L.stars = (30, 60, 75)
    L.solution.stroke((-3.6, 5), (1.6, 3))
    L.solution.pull(pin)
    L.solution.wait(0.6)
    L.solution.stroke((3.4, 2.6), (-2.4, -3.1), spacing=0.11)


@level(37, "Mid-air", "flip while the water rolls")
def mid_air(L):
    pin = L.hopper(-2.6, 6.2, 1.3, balls=("W", 9, 3))
    L.cup("W", 3.4, 7.5, 1.8, 1.4, inverted=True)
    L.seg((-1.2, 5.0), (2.55, 6.0), name="Roof")
    L.seg((4.35, -8), (4.35, 7.6))
    L.gravity_button = True
    L.budget = 10.5
    L.stars = (30, 60, 85)
    L.solution.stroke((-3.4, 5.2), (4.2, -0.8))
    L.solution.pull(pin)
    L.solution.wait(1.4)
    L.solution.press(GRAVITY_BUTTON, 0)


@level(38, "Up and in", "fall up into a portal, then drop")
def up_and_in(L):
    L.tray(0, -6, 1.8, 0.9, balls=("W", 8, 4))
    L.cup("W", 3, -7.2, 1.8, 1.4)
    L.box(1.35, -3.9, 0.15, 7.2, name="Vault")
    L.box(4.375, -3.9, 0.15, 7.2, name="Vault")
    L.seg((1.3, -0.3), (3, 0.5), name="Roof")
    L.seg((3, 0.5), (4.4, -0.22), name="Roof")
    L.tray(-3.2, 7.2, 1.8, 0.9, inverted=True)
    L.teleporter((-3.2, 6.6), 0.7, (3, -1.2))
    L.gravity_button = True
    L.budget = 11.5
    L.zone = (-4.7, 9.5)
    L.solution.stroke((1.2, -3.5), (-2.5, 6))
    L.solution.press(GRAVITY_BUTTON, 0)
    L.solution.wait(5)
    L.solution.press(GRAVITY_BUTTON, 0)


@level(33, "Seesaw sort", "one seesaw, two timed pulls")
def seesaw_sort(L):
    lava = L.hopper(-1.2, 3.8, 1, balls=("L", 4, 2))
    water = L.hopper(1.4, 4.3, 1, balls=("W", 6, 2))
    L.cup("L", -3.3, -3, 1.6, 1.4)
    L.cup("W", 3.3, -3, 1.6, 1.4)
    L.seesaw(0, 1.6, 4, 25, 2.5)
    L.budget = 5
    L.stars = (30, 50, 60)
    L.restart_after = 3
    L.tracking = 21
    L.zone = (-9.5, 3.3)
    L.solution.stroke((1.8, 0.2), (2.6, -1.4))
    L.solution.stroke((-1.8, 0.2), (-2.6, -1.4))
    L.solution.frame = max(L.solution.frame, 510)  # lava as the bar tips right
    L.solution.pull(lava)
    L.solution.frame = max(L.solution.frame, 640)  # water as the bar tips right again
    L.solution.pull(water)


@level(34, "Up in flames", "one flip burns the floor and lifts lava home")
def up_in_flames(L):
    caged_water_over_lava(L)
    # Lava falls up under a slanted roof into its corner, and drops into its cup when
    # gravity comes back, where it stays (a cup hung upside down would let it fall out again).
    L.seg((-1.0, 6.4), (2.3, 7.45), name="Roof")
    L.seg((2.35, 7.55), (2.35, 6.6), name="Corner")
    L.cup("L", 1.7, 4.2, 1.4, 1.2)
    L.cup("W", 3, -7.2, 1.8, 1.4)
    vault(L)
    L.tray(-3.3, -4.6, 1.4, 0.8)
    L.teleporter((-3.3, -4.15), 0.55, (3, -1))
    L.gravity_button = True
    L.budget = 6
    L.stars = (45, 65, 85)  # a flip and back alone take the four lava balls home
    L.tracking = 9
    L.zone = (-9.5, -0.5)
    L.solution.stroke((-1.15, 0.9), (-2.8, -3.6))
    L.solution.press(GRAVITY_BUTTON, 0)
    L.solution.wait(2)
    L.solution.press(GRAVITY_BUTTON, 0)


@level(30, "Switch", "a half pull frees one cell; pins close again")
def switch(L):
    pin = L.hopper(-2.6, 6, 1.7)
    L.box(-2.6, 6.75, 0.1, 1.5, name="Split")
    L.ball_grid("L", 6, 2, -3.025, 6)
    L.ball_grid("W", 6, 2, -2.175, 6)
    L.cup("L", 0.8, -1.5, 2.4, 1.4, back=1.3)
    L.cup("W", 3.4, -2, 1.6, 1.4, back=3.4)
    handle, travel = L.pin(-0.7, 1.05, 3, name="Trapdoor")
    from kit import Pin
    trap = Pin(handle, travel)
    L.budget = 7
    L.tracking = 9
    L.solution.stroke((-3.9, 4.9), (-0.65, 3.05))
    L.solution.stroke((2.4, 2.3), (0.7, 3))
    L.solution.pull(trap)
    L.solution.pull(pin, fraction=1.1 / 1.85)  # 1.1 units: the lava cell opens (from 0.9), the water cell stays shut (to 1.4)
    L.solution.wait(3)
    L.solution.push_back(trap)
    L.solution.pull(pin)


@level(36, "Seesaw fire", "stacked hoppers force lava first, on the beat")
def seesaw_fire(L):
    lava = L.hopper(1.4, 3.9, 1, 1, balls=("L", 4, 2))
    water = L.hopper(1.4, 5.1, 1, balls=("W", 6, 2))
    L.cup("W", 3.3, -4, 1.6, 1.6, lid=True)
    L.seesaw(0, 1.6, 4, 30, 3.5)
    L.budget = 2.5
    L.stars = (30, 60, 65)
    L.tracking = 17
    L.zone = (-9.5, 3.4)
    L.solution.stroke((1.8, 0.2), (2.35, -1.3))
    L.solution.frame = max(L.solution.frame, 470)  # lava on the beat
    L.solution.pull(lava)
    L.solution.frame = max(L.solution.frame, 940)  # water once the lid has burnt, as the bar tips right
    L.solution.pull(water)


@level(32, "Last ink", "the direction picks the end the trim eats")
def last_ink(L):
    lava = L.hopper(0.6, 4.5, 1, balls=("L", 6, 2))
    water = L.hopper(-2.2, 1.5, 1, balls=("W", 8, 2))
    L.cup("L", -3.4, -4.6, 1.6, 1.4)
    L.cup("W", 2.8, -5.8, 1.8, 1.4)
    L.budget = 9
    L.tracking = 15
    L.restart_after = 3
    L.zone = (-9.5, 1)
    L.solution.stroke((-3, -3), (1, 2))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.stroke((-2.9, -0.6), (2, -4.2))
    L.solution.pull(water)


@level(35, "Half measures", "half the lava opens the lid")
def half_measures(L):
    lava = L.hopper(-2.2, 6.2, 1, balls=("L", 6, 2))
    water = L.hopper(1, 6.2, 1, balls=("W", 8, 2))
    L.cup("L", -2.8, -4.6, 1.6, 1.4)
    L.cup("W", 2.5, -4.6, 1.8, 1.4, lid=True)
    two_necks(L)
    L.budget = 8
    L.stars = (30, 60, 75)
    L.tracking = 22
    L.restart_after = 4
    L.solution.stroke((-1.4, 2.4), (1.9, -2.6))
    L.solution.pull(lava, fraction=0.6)
    L.solution.wait(3)
    L.solution.stroke((0.6, 2.4), (-2, -2.6))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.stroke((-1.4, 2.4), (1.9, -2.6))
    L.solution.pull(water)


# ---------------------------------------------------------------- world two, continued

@level(28, "Drawbridge", "a pulled pin is a bridge where no line can go")
def drawbridge(L):
    water = L.hopper(-3.2, 6, 1.0, balls=("W", 8, 2))
    L.no_draw(-0.6, 0.6, -8.6, 8.3)
    bridge = Pin(*L.pin(-3.0, -0.7, 1.0, name="Bridge"))
    L.cup("W", 1.9, -5.6, 1.8, 1.4)
    L.budget = 11
    L.solution.stroke((-3.8, 5.1), (-1.7, 1.7), (-0.75, 1.25))
    L.solution.stroke((4.3, 1.2), (4.2, -1.0), (2.3, -3.6))
    L.solution.pull(bridge)
    L.solution.pull(water)


@level(40, "Mind the gap", "a short ink budget: one small bridge in the right place")
def mind_the_gap(L):
    water = L.hopper(-2.8, 6.2, 1.3, balls=("W", 9, 3))
    L.seg((-4.0, 5.0), (-0.6, 3.4))
    L.tray(0.65, 0.9, 2.6, 0.6, balls=("L", 6, 6))
    L.seg((1.9, 2.5), (2.9, 2.0))
    L.seg((4.0, 2.6), (4.0, 0.4), name="Backstop")
    L.cup("W", 3.2, -1.4, 1.6, 1.4, counter=(-1.6, -2.6))
    L.budget = 3
    L.solution.stroke((-0.75, 3.3), (2.0, 2.65))
    L.solution.pull(water)


@level(31, "Portal hop", "one portal's exit feeds the next")
def portal_hop(L):
    water = L.hopper(-2.6, 6.2, 1.3, balls=("W", 9, 3))
    L.tray(3.2, 0.4, 1.6, 0.9)
    L.teleporter((3.2, 0.9), 0.6, (-2.6, -1.7))
    L.seg((-1.2, -0.45), (-4.3, -1.03), name="Roof")  # what falls straight from the hopper rolls off the left
    L.no_draw(-4.45, 4.45, -1.25, 0.3)
    L.tray(3.2, -6.4, 1.6, 0.9)
    L.teleporter((3.2, -5.9), 0.6, (3.0, 7.2))
    L.box(1.45, 6.05, 0.15, 4.1, name="Vault")
    L.box(2.95, 8.025, 2.85, 0.15, name="Vault")
    L.cup("W", 3.0, 4.3, 1.8, 1.4, counter=(-2.65, -1.0))
    L.budget = 15
    L.solution.stroke((-3.4, 5.0), (2.5, 1.4))
    L.solution.stroke((-3.7, -2.5), (2.5, -5.6))
    L.solution.pull(water)


@level(41, "Over the wall", "fall up and over, then fall back down")
def over_the_wall(L):
    L.tray(-2.8, -6.2, 1.8, 0.9, balls=("W", 8, 4))
    L.box(0.8, -4.1, 0.15, 8.2, name="Wall")
    L.tray(2.5, 7.9, 2.0, 1.0, inverted=True)
    L.cup("W", 3.0, -4.0, 2.2, 1.8, counter=(0, -3.4))
    L.seg((1.0, 0.3), (2.15, -1.9), name="Funnel")
    L.seg((4.35, 0.3), (3.95, -1.9), name="Funnel")
    L.gravity_button = True
    L.budget = 11
    L.solution.stroke((-4.3, -2.4), (1.6, 6.3))
    L.solution.press(GRAVITY_BUTTON, 0)
    L.solution.wait(3)
    L.solution.press(GRAVITY_BUTTON, 0)


@level(42, "Fire door", "lava burns the door before the water comes")
def fire_door(L):
    lava = L.hopper(-3.3, 6.2, 1.0, balls=("L", 4, 2))
    water = L.hopper(-0.3, 6.2, 1.0, balls=("W", 8, 2))
    L.box(2.2, 5.8, 0.15, 5.0, name="Wall")
    L.box(2.2, -3.3, 0.15, 10.6, name="Wall")
    L.seg((0.6, 2.3), (2.9, 2.0), name="Shelf")
    L.seg((3.85, 3.4), (3.85, 0.6), name="Side")
    L.wood(2.2, 2.75, 0.2, 1.1)
    L.cup("W", 3.3, -1.4, 1.6, 1.4, counter=(0, -2.6))
    L.budget = 7
    L.solution.stroke((-3.9, 5.3), (0.9, 2.6))
    L.solution.pull(lava)
    L.solution.wait(2.5)
    L.solution.pull(water)


@level(27, "Keyhole", "draw only through two small windows")
def keyhole(L):
    water = L.hopper(-2.6, 6.2, 1.3, balls=("W", 9, 3))
    L.no_draw(-4.45, 4.45, 5.0, 8.3)
    L.no_draw(-0.6, 4.45, 2.0, 5.0)
    L.no_draw(-4.45, 4.45, 0.4, 2.0)
    L.no_draw(-4.45, 1.0, -3.2, 0.4)
    L.no_draw(-4.45, -1.5, -8.6, -3.2)
    L.no_draw(0.3, 4.45, -8.6, -3.2)
    L.no_draw(-1.5, 0.3, -3.9, -3.2)  # the cup's counter sits in a gap of its own
    L.no_draw(-1.5, 0.3, -8.6, -4.9)
    L.box(4.3, -1.4, 0.15, 3.6, name="Side")
    L.cup("W", -0.6, -6.4, 1.8, 1.4)
    L.budget = 7
    L.solution.stroke((-4.0, 4.7), (-0.8, 2.3))
    L.solution.stroke((4.1, -0.6), (1.2, -2.9))
    L.solution.pull(water)


@level(24, "Rocking bridge", "a seesaw tips the water one way or the other")
def rocking_bridge(L):
    water = L.hopper(-2.8, 6.2, 1.3, balls=("W", 9, 3))
    L.seesaw(0.6, 0.2, 3.6, 20, 2.5)
    L.tray(-2.3, -3.2, 2.6, 0.6, balls=("L", 6, 6))
    L.cup("W", 3.2, -3.6, 1.6, 1.4, counter=(-1.9, 0))
    L.seg((3.85, 1.4), (3.85, -1.6), name="Side")
    L.budget = 7
    L.solution.stroke((-3.6, 5.2), (0.0, 1.4))
    L.solution.frame = max(L.solution.frame, 330)  # the bar tips right as the water lands
    L.solution.pull(water)


@level(25, "Geyser", "a portal throws the water high: stop it over the cup")
def geyser(L):
    water = L.hopper(-2.8, 6.2, 1.3, balls=("W", 9, 3))
    L.tray(-2.8, 2.6, 1.6, 0.9)
    L.teleporter((-2.8, 3.1), 0.6, (3.6, -6.4), exit_rotation=-60, force=9)
    L.tray(-3.45, -6.6, 1.6, 0.6, balls=("L", 4, 4))
    L.cup("W", -0.85, -6.4, 2.2, 1.2, counter=(2.1, -0.4))
    L.budget = 4
    L.solution.stroke((-2.5, -3.0), (-1.6, -5.3))
    L.solution.pull(water)


# ---------------------------------------------------------------- world three

@level(55, "Double back", "catch the water below the hatching and send it back")
def double_back(L):
    water = L.hopper(-2.6, 6.2, 1.3, balls=("W", 9, 3))
    L.seg((-4.0, 4.3), (1.6, 2.6), name="Slab")
    L.no_draw(-4.45, 2.4, 2.2, 5.7)
    L.seg((4.3, 3.6), (4.3, -1.0), name="Side")
    L.tray(2.9, -6.2, 2.4, 0.6, balls=("L", 5, 5))
    L.cup("W", -2.8, -6.4, 1.8, 1.4)
    L.budget = 9
    L.solution.stroke((4.3, -0.5), (-2.2, -4.6))
    L.solution.pull(water)


@level(52, "Catapult", "a portal throws the water over a wall")
def catapult(L):
    water = L.hopper(0.4, 6.2, 1.3, balls=("W", 9, 3))
    L.no_draw(-1.2, 2.2, 2.6, 6.0)
    L.tray(3.3, -0.6, 1.6, 0.9)
    L.teleporter((3.3, -0.15), 0.5, (3.6, -6.4), exit_rotation=-60, force=9.4)
    L.box(0.5, -7.1, 0.15, 3.0, name="Wall")
    L.cup("W", -3.1, -6.6, 2.0, 1.4)
    L.budget = 5
    L.solution.stroke((-0.6, 2.4), (2.9, 0.5))
    L.solution.pull(water)


@level(51, "Skylight", "flip, with one window to draw in")
def skylight(L):
    L.tray(-2.8, -6.0, 1.8, 0.9, balls=("W", 8, 4))
    L.cup("W", 2.6, 7.6, 1.8, 1.4, inverted=True)
    L.no_draw(-4.45, 4.45, 6.5, 8.3)
    L.no_draw(2.0, 4.45, 6.1, 6.5)
    L.no_draw(3.55, 4.45, 5.3, 6.1)
    L.no_draw(2.0, 4.45, 2.0, 5.3)
    L.no_draw(-4.45, 4.45, -8.6, 2.0)
    L.gravity_button = True
    L.budget = 8
    L.zone = (-6.5, 9.5)
    L.solution.stroke((-4.2, 2.4), (1.8, 6.2))
    L.solution.press(GRAVITY_BUTTON, 0)


@level(48, "Sliding lid", "a pin is a lid: shut for the lava, open for the water")
def sliding_lid(L):
    lava = L.hopper(-3.6, 6.2, 0.7, balls=("L", 4, 1))
    water = L.hopper(-1.0, 6.2, 0.8, balls=("W", 8, 2))
    lid = Pin(*L.pin(-0.1, 1.9, 0.35, name="Lid"))
    L.cup("W", 0.9, -1.35, 1.2, 1.4, counter=(0, -2.9))
    L.cup("L", 3.2, -2.6, 2.0, 1.2, counter=(0, -2.6))
    L.seg((4.2, 1.5), (4.2, -1.2), name="Side")
    L.budget = 8
    L.solution.stroke((-4.0, 5.3), (-1.0, 1.3), (-0.15, 0.6))
    L.solution.pull(lava)
    L.solution.wait(2.5)
    L.solution.pull(lid)
    L.solution.pull(water)
# ---------------------------------------------------------------- fans and moving platforms

@level(45, "Crosswind", "a fan blows the balls sideways through a window")
def crosswind(L):
    pin = L.hopper(-2.6, 5.6, 1.3, balls=("W", 10, 3))
    L.box(-3.95, -5.72, 0.15, 5.75, name="VaultWall")
    L.seg((0.3, -2.0), (-4.38, -2.74), name="Roof")
    L.box(0.3, -1.7, 0.15, 0.6, name="RoofStop")
    L.box(0.3, -6.9, 0.15, 3.4, name="VaultWall")
    L.box(2.375, -5.25, 4.15, 0.15, name="Shelf")
    L.seg((0.25, -6.1), (-0.75, -6.6), name="Chute")
    L.seg((-3.9, -6.1), (-3.45, -6.45), name="Chute")
    L.cup("W", -2.1, -7.9, 2.4, 1.3)
    L.fan(3.95, -3.65, 2.9, 3.6, 16, rotation=90)
    L.budget = 7.2
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.4, 4.6), (0.9, -0.6))
    L.solution.pull(pin)


@level(53, "Updraft", "a rising column of air lifts water to a high cup")
def updraft(L):
    pin = L.hopper(-2.8, 6.0, 1.3, balls=("W", 10, 3))
    L.fan(0, -3.5, 1.6, 6.5, 15)
    L.box(0.875, -0.8, 0.15, 5.4, name="Chimney")
    L.box(-0.875, 0.75, 0.15, 2.5, name="Chimney")
    L.seg((-1.1, 3.2), (2.1, 4.8), name="Deflector")
    L.seg((0.8, 2.3), (2.3, 1.75), name="Ramp")
    L.cup("W", 3.3, 0.2, 1.6, 1.3)
    L.budget = 8.6
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.6, 4.9), (-0.95, -3.0))
    L.solution.pull(pin)


@level(46, "Gusts", "a fan on a timer: cross it while it rests")
def gusts(L):
    pin = L.hopper(-2.6, 6.0, 1.3, balls=("W", 10, 3))
    L.tray(-1.2, -6.6, 3.2, 0.8, balls=("L", 7, 7))
    L.cup("W", 3.0, -7.0, 1.8, 1.4, counter=(0, -0.15))
    L.fan(3.95, -3.3, 3.0, 5.6, 40, rotation=90, timer=(3.5, 2.0))
    L.budget = 8.9
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.4, 4.6), (1.2, -0.9), (2.4, -1.4))
    L.solution.frame = max(L.solution.frame, 115)  # the water drops past the fan in its first rest
    L.solution.pull(pin)


@level(50, "Fan switch", "press the fan between the lava and the water")
def fan_switch(L):
    from kit import px
    lava = L.hopper(-3.1, 6.5, 1.0, 1.5, balls=("L", 6, 2))
    water = L.hopper(-1.35, 4.6, 1.3, 1.4, balls=("W", 8, 3))
    L.fan(-0.1, -3.0, 3.0, 4.0, 45, rotation=-90, starts_on=False, button=True)
    L.seg((-0.1, 0.6), (0.4, -0.5), name="Funnel")
    L.seg((2.0, 1.9), (1.4, -0.5), name="Funnel")
    L.box(1.95, -7.2, 0.15, 2.8, name="Divider")
    L.box(4.0, -3.3, 0.15, 4.6, name="Backboard")
    L.cup("L", 0.75, -7.4, 1.8, 1.2)
    L.cup("W", 3.1, -7.2, 1.7, 1.4)
    L.no_draw(1.5, 4.45, -4.9, 2.0)
    L.budget = 6
    L.stars = (30, 60, 80)
    L.tracking = 14
    L.solution.stroke((-3.8, 4.6), (0.6, 1.2))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.press(px(-0.35, -3.0), 0)
    L.solution.wait(0.3)
    L.solution.pull(water)


@level(43, "Lift", "a moving platform carries water up to a high cup")
def lift(L):
    pin = L.hopper(-2.6, 6.0, 1.3, balls=("W", 9, 3))
    bar = L.platform(1.35, -6.0, 2.1, [(0, 8.0)], 2.0, wait=4.0, rotation=-15)
    L.back_lip(bar, -1)
    L.box(2.5, -2.6, 0.15, 8.4, name="Shaft")
    L.seg((2.45, 1.62), (3.2, 1.15), name="Chute")
    L.box(4.35, 0.9, 0.15, 2.4, name="Backboard")
    L.cup("W", 3.45, -1.0, 1.5, 1.7, counter=(0, -2.9))
    L.budget = 11
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.8, 5.2), (0.75, -4.6))
    L.solution.pull(pin)  # at once: the water lands while the lift waits at the bottom


@level(44, "Rising bridge", "cross while the moving bridge is up")
def rising_bridge(L):
    pin = L.hopper(-2.8, 6.0, 1.3, balls=("W", 10, 3))
    L.tray(-2.9, -7.3, 2.4, 0.7, balls=("L", 5, 5))
    L.seg((-2.3, -1.75), (-0.62, -2.42), name="Shelf")
    L.platform(0.3, -2.6, 1.75, [(0, -3.0)], 1.2, wait=3.0, rotation=-12)
    L.seg((1.22, -2.78), (2.8, -3.45), name="Shelf")
    L.tray(0.3, -7.6, 1.9, 0.6, balls=("L", 4, 4))
    L.cup("W", 3.5, -5.3, 1.4, 1.3, counter=(0, -2.6))
    L.box(4.35, -3.6, 0.15, 2.6, name="Backboard")
    L.no_draw(-0.6, 1.2, -7.0, 6.0)
    L.budget = 6.8
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.6, 4.8), (-2.1, -1.45))
    L.solution.frame = max(L.solution.frame, 570)  # the water reaches the gap as the bridge comes up again
    L.solution.pull(pin)


@level(54, "Lift and gust", "the lift brings the water up into the wind")
def lift_and_gust(L):
    pin = L.hopper(-3.2, 6.0, 1.3, balls=("W", 10, 3))
    L.tray(-3.1, -7.3, 2.4, 0.7, balls=("L", 5, 5))
    bar = L.platform(1.55, -6.0, 2.3, [(0, 10.0)], 2.0, wait=4.5, rotation=-12)
    L.back_lip(bar, 1, name="Lip")
    L.box(2.8, -1.7, 0.15, 10.6, name="Shaft")
    L.box(0.3, -6.3, 0.15, 2.2, name="Shaft")
    L.fan(3.95, 4.95, 1.5, 5.0, 22, rotation=90)
    L.box(-1.55, 4.9, 0.15, 2.2, name="Backstop")
    L.box(0.6, 6.07, 4.45, 0.15, name="Ceiling")
    L.cup("W", -0.7, 2.0, 1.6, 1.8, counter=(0, -3.1))
    L.budget = 12
    L.stars = (30, 60, 80)
    L.solution.stroke((-4.35, 5.3), (1.0, -4.6))
    L.solution.pull(pin)  # at once: the water lands while the lift waits at the bottom


@level(57, "Descent", "the lift lowers the water where no line may go")
def descent(L):
    pin = L.hopper(-3.2, 6.0, 1.3, balls=("W", 9, 3))
    L.tray(-3.0, -7.3, 2.6, 0.7, balls=("L", 6, 6))
    bar = L.platform(1.75, 2.6, 2.1, [(0, -7.8)], 2.0, wait=4.0, rotation=-15)
    L.back_lip(bar, -1)
    L.box(2.9, -0.55, 0.15, 7.7, name="Shaft")
    L.seg((2.82, -5.65), (3.2, -5.9), name="Chute")
    L.cup("W", 3.55, -7.7, 1.5, 1.7, counter=(-4.05, -1.2))
    L.no_draw(0.45, 4.45, -8.6, 1.6)
    L.budget = 6.0
    L.stars = (30, 60, 80)
    L.solution.stroke((-4.35, 5.3), (0.9, 3.25))
    L.solution.pull(pin)  # at once: the water lands while the lift waits at the top


@level(58, "Layover", "a pin holds the water while the ink is drawn again")
def layover(L):
    water = L.hopper(-3.0, 6.3, 1.0, balls=("W", 8, 2))
    layover = L.hopper(0.6, 1.4, 1.0)
    L.box(1.175, 3.9, 0.15, 1.4, name="Backstop")
    L.cup("W", 3.2, -2.6, 1.6, 1.4)
    L.budget = 4.5
    L.stars = (30, 60, 85)
    L.solution.stroke((-3.6, 5.6), (0.05, 3.45))
    L.solution.pull(water)
    L.solution.wait(3)
    L.solution.stroke((-0.5, 0.7), (2.6, -1.2))
    L.solution.pull(layover)


@level(59, "Sealed portal", "lava burns the plank over the portal before the water comes")
def sealed_portal(L):
    lava = L.hopper(-3.3, 6.2, 1.0, balls=("L", 4, 2))
    water = L.hopper(-0.9, 6.2, 1.0, balls=("W", 8, 2))
    L.tray(3.2, 1.0, 1.6, 0.9)
    L.wood(3.2, 1.975, 1.9, 0.15)
    L.seg((4.3, 3.6), (4.3, 2.1), name="Backstop")
    L.teleporter((3.2, 1.5), 0.5, (-3.0, -1.0))
    L.box(-1.35, -3.6, 0.15, 7.8, name="Vault")
    L.box(-2.875, 0.3, 3.15, 0.15, name="Vault")
    L.cup("W", -3.0, -7.2, 1.8, 1.4)
    L.budget = 8
    L.solution.stroke((-3.9, 5.3), (2.2, 2.35))
    L.solution.pull(lava)
    L.solution.wait(3)
    L.solution.pull(water)


@level(47, "Ridge", "one bent stroke parts the lava from the water")
def ridge(L):
    lava = L.hopper(-1.6, 6.4, 0.8, 1.4, balls=("L", 4, 2))
    water = L.hopper(1.0, 6.4, 0.8, 1.4, balls=("W", 6, 2))
    L.cup("L", -3.5, -2.2, 1.4, 1.4, counter=(1.1, 0))
    L.cup("W", 3.5, -2.2, 1.4, 1.4, counter=(-1.1, 0))
    L.seg((-4.1, 1.8), (-4.1, -0.4), name="Side")
    L.seg((4.1, 1.8), (4.1, -0.4), name="Side")
    L.budget = 9
    L.solution.stroke((-3.3, 0.4), (-0.3, 3.0), (3.3, 0.4))
    L.solution.pull(lava)
    L.solution.pull(water)


@level(49, "Valley", "flip: one valley parts the lava from the water on the way up")
def valley(L):
    L.tray(-1.2, -6.0, 1.2, 0.8, balls=("L", 4, 2))
    L.tray(1.2, -6.0, 1.2, 0.8, balls=("W", 6, 2))
    L.cup("L", -3.5, 7.6, 1.4, 1.4, inverted=True, counter=(1.1, 0))
    L.cup("W", 3.5, 7.6, 1.4, 1.4, inverted=True, counter=(-1.1, 0))
    L.seg((-4.15, 3.6), (-4.15, 5.9), name="Side")
    L.seg((4.15, 3.6), (4.15, 5.9), name="Side")
    L.gravity_button = True
    L.budget = 10
    L.solution.stroke((-3.1, 4.3), (0.0, 1.6), (3.1, 4.3))
    L.solution.press(GRAVITY_BUTTON, 0)


@level(56, "Low ceiling", "when everything falls up, a pin is a ceiling")
def low_ceiling(L):
    L.tray(-2.6, -4.0, 1.6, 1.25, balls=("W", 8, 3))
    ceiling = Pin(*L.pin(-3.6, -1.4, -2.45, name="Ceiling"))
    L.seg((-4.4, 0.6), (-0.6, 1.8), name="Roof")
    L.cup("W", -3.2, 7.6, 1.8, 1.4, inverted=True, counter=(2.6, 0))
    L.gravity_button = True
    L.budget = 7.5
    L.solution.stroke((1.6, 1.3), (-2.5, 6.1))
    L.solution.press(GRAVITY_BUTTON, 0)
    L.solution.wait(1)
    L.solution.pull(ceiling)


@level(60, "Back draft", "the roof sends the water down; a portal takes it to the fan")
def back_draft(L):
    pin = L.hopper(1.8, 6.3, 1.3, balls=("W", 10, 3))
    L.fan(0, -3.5, 1.6, 6.5, 15)
    L.box(0.875, -0.8, 0.15, 5.4, name="Chimney")
    L.box(-0.875, -0.15, 0.15, 6.7, name="Chimney")
    L.seg((-1.1, 3.2), (4.38, 5.99), name="Roof")
    L.box(-1.9, 3.6, 0.15, 1.6, name="Backstop")  # the water drops off the roof, it does not fly off it
    L.seg((0.8, 2.3), (2.3, 1.75), name="Ramp")
    L.cup("W", 3.3, 0.2, 1.6, 1.3)
    L.teleporter((-3.6, -0.6), 0.5, (0.0, -2.7), exit_rotation=90)
    L.budget = 3.8
    L.stars = (30, 60, 80)
    L.solution.stroke((-1.05, 2.4), (-3.4, -0.1))
    L.solution.pull(pin)


@level(61, "Headwind", "flip: a downdraft stands between the water and its cup")
def headwind(L):
    L.tray(-1.6, -6.0, 1.6, 0.9, balls=("W", 8, 3))
    L.fan(0.5, 7.3, 1.8, 10.2, 15, rotation=180)
    L.cup("W", 3.0, 7.6, 2.0, 1.4, inverted=True, counter=(0, 0))
    L.seg((4.35, 6.4), (4.35, -4.6), name="Side")
    L.no_draw(-4.45, 4.2, -3.3, 5.0)
    L.gravity_button = True
    L.budget = 4.8
    L.stars = (30, 60, 75)
    L.solution.stroke((-2.5, -4.45), (1.9, -3.5))
    L.solution.press(GRAVITY_BUTTON, 0)

@level(62, "Service lift", "a portal is the only way into the lift shaft")
def service_lift(L):
    pin = L.hopper(-2.6, 6.0, 1.3, balls=("W", 9, 3))
    bar = L.platform(1.35, -6.0, 2.1, [(0, 8.0)], 2.0, wait=4.0, rotation=-15)
    L.back_lip(bar, -1)
    L.box(0.15, 0.75, 0.15, 14.5, name="Partition")
    L.box(2.5, -2.6, 0.15, 8.4, name="Shaft")
    L.seg((2.45, 1.62), (3.2, 1.15), name="Chute")
    L.box(4.35, 0.9, 0.15, 2.4, name="Backboard")
    L.cup("W", 3.45, -1.0, 1.5, 1.7, counter=(0, -2.9))
    L.teleporter((-1.0, -1.5), 0.4, (1.1, -4.9), exit_rotation=270)
    L.budget = 6.2
    L.stars = (30, 60, 80)
    L.solution.stroke((-3.5, 4.6), (-1.3, -1.1))
    L.solution.pull(pin)  # at once: the water comes through while the lift waits at the bottom


# ---------------------------------------------------------------- a new level

def starter(L):
    """A new level's first draft is level 3's layout: ten water balls in a pinned
    hopper, one cup, and a solution that draws a ramp and pulls the pin. Edit the
    level file from here."""
    downhill(L)


# ---------------------------------------------------------------- writing

def scene_path(number):
    return os.path.join(ROOT, "assets", "scenes", f"level_{number:03d}.json")


def solution_path(number):
    return os.path.join(ROOT, "assets", "solutions", f"{number:03d}.json")


def write(number, title, build, force):
    """Writes the level and its solution; returns the Level, or None when a file exists."""
    if not force:
        existing = [p for p in (scene_path(number), solution_path(number)) if os.path.exists(p)]
        if existing:
            print(f"{number:3d} kept: {' and '.join(os.path.relpath(p, ROOT) for p in existing)} already there "
                  f"(--force overwrites)")
            return None
    L = Level(number, title, "")
    build(L)
    doc = scene(L)
    doc["name"] = f"level_{number:03d}"
    with open(scene_path(number), "w") as f:
        f.write(dump(doc))
    total = sum(L.ball_counts.values())
    amounts = [star_amount(p, total) for p in L.stars]
    solution = L.solution.to_json(f"level {number} \"{title}\": three stars ({amounts[2]} of {total})")
    os.makedirs(os.path.dirname(solution_path(number)), exist_ok=True)
    with open(solution_path(number), "w") as f:
        f.write(json.dumps(solution, separators=(",", ":")) + "\n")
    print(f"{number:3d} wrote {os.path.relpath(scene_path(number), ROOT)} and "
          f"{os.path.relpath(solution_path(number), ROOT)}")
    return L


def write_flow(level3, force):
    """Solves build index 3, then presses the next-level button once the stars are in."""
    path = os.path.join(ROOT, "assets", "solutions", "flow.json")
    if os.path.exists(path) and not force:
        return
    flow = level3.solution
    flow.press(NEXT_BUTTON, 700)
    doc = flow.to_json("Build index 3 (Downhill) solved, then the next-level button pressed once the stars "
                       "are in: the level's end plays and build index 4 loads.")
    with open(path, "w") as f:
        f.write(json.dumps(doc, separators=(",", ":")) + "\n")


def add_to_build(number):
    """Lists the level in assets/build.json at its build index; the scenes before it must be there."""
    path = os.path.join(ROOT, "assets", "build.json")
    with open(path) as f:
        build = json.load(f)
    entry = f"scenes/level_{number:03d}.json"
    if entry in build["scenes"]:
        return
    if len(build["scenes"]) != number:
        sys.exit(f"make_levels.py: build index {number} is not the next one: assets/build.json lists "
                 f"{len(build['scenes'])} scenes, so a new level is number {len(build['scenes'])}")
    build["scenes"].append(entry)
    with open(path, "w") as f:
        f.write(json.dumps(build, indent=2) + "\n")
    print(f"{number:3d} added to assets/build.json")


def play(number):
    binary = os.environ.get("BRIMFUL_BIN", os.path.join(ROOT, "build", "brimful"))
    env = dict(os.environ, BRIMFUL_ASSETS=os.path.join(ROOT, "assets"))
    out = subprocess.run([binary, "--headless", "--scene", str(number), "--input", solution_path(number),
                          "--until-settled", "--data-dir", f"/tmp/brimful-levels-{number}"],
                         capture_output=True, text=True, env=env)
    return out.stdout.strip().splitlines()[-1] if out.stdout.strip() else out.stderr.strip()


def main(argv):
    parser = argparse.ArgumentParser(description="Scaffold Brimful levels; never overwrites without --force.")
    parser.add_argument("levels", nargs="*", type=int, help="build indexes of levels defined here to write")
    parser.add_argument("--new", nargs=2, metavar=("N", "TITLE"), help="scaffold a new level N from the starter")
    parser.add_argument("--force", action="store_true", help="overwrite level and solution files that exist")
    parser.add_argument("--play", action="store_true", help="replay each named level's solution headless")
    args = parser.parse_args(argv)
    if not args.levels and not args.new:
        parser.error("name the levels to write (or --new N TITLE); nothing is written unless named")
    named = list(args.levels)
    if args.new:
        number = int(args.new[0])
        if write(number, args.new[1], starter, args.force) is not None:
            add_to_build(number)
        named.append(number)
    defined = {n: (title, build) for n, title, _, build in LEVELS}
    for number in args.levels:
        if number not in defined:
            sys.exit(f"make_levels.py: no definition for level {number} (scaffold one with --new {number} TITLE)")
        L = write(number, defined[number][0], defined[number][1], args.force)
        if L is not None:
            add_to_build(number)
        if L is not None and number == 3:
            write_flow(L, args.force)
    if args.play:
        from concurrent.futures import ThreadPoolExecutor
        with ThreadPoolExecutor(max_workers=6) as pool:
            for number, line in zip(named, pool.map(play, named)):
                print(f"{number:3d} {line}")


if __name__ == "__main__":
    main(sys.argv[1:])
