"""Building blocks of a Brimful level: the pieces every level shares (camera,
managers, drawing surface, catchers, HUD) and the shapes the levels are made
of (hoppers with pins, cups, trays, segments, teleporters, bouncers, seesaws,
wood). World units, y up, origin mid-screen; the view is x +-4.6, y +-10.

A level built here is plain scene JSON: the files in assets/scenes/ are the
levels, and a person may open and change them by hand. This script only makes
writing thirty of them alike less error-prone.
"""

import json
import math

WALL = "#5B6B7F"
PIN = "#C9A46A"
HANDLE = "#F2C14E"
PLATFORM = "#7FD1B9"
BALL_TEMPLATES = {"W": "WaterBall", "L": "LavaBall", "A": "AcidBall"}
LIQUIDS = {"W": "Water", "L": "Lava", "A": "Acid"}
PITCH = 0.42
WALL_T = 0.15


def cup_outline(half):
    """The Cup picture's outline (engine/render/CupOutline.h): a tapered U, walls and
    floor 0.22 of the half width thick, counter-clockwise from the outer top left."""
    hx, hy = half
    t, bottom = hx * 0.22, hx * 0.8
    return [(-hx, hy), (-bottom, -hy), (bottom, -hy), (hx, hy), (hx - t, hy), (bottom - t, -hy + t),
            (-bottom + t, -hy + t), (-hx + t, hy)]


def px(x, y):
    """World point to logical screen pixels (117 px a unit, origin bottom left)."""
    return [round(540 + 117 * x), round(1170 + 117 * y)]


def r(v):
    return round(v, 4)


class Level:
    def __init__(self, number, title, teaches):
        self.number = number
        self.title = title
        self.teaches = teaches
        self.objects = []  # the level's own pieces, under "Level"
        self.balls = []
        self.cup_liquids = []
        self.ball_counts = {}
        self.names = {}
        self.budget = 10.0
        self.stars = (30, 60, 85)
        self.tracking = 50
        self.restart_after = 2
        self.zone = None  # (ymin, ymax) of the stability zone
        self.gravity_button = False
        self.solution = Timeline()

    # ------------------------------------------------------------ naming

    def name(self, base):
        n = self.names.get(base, 0) + 1
        self.names[base] = n
        return base if n == 1 else f"{base}{n}"

    # ------------------------------------------------------------ static shapes

    def box(self, x, y, w, h, rotation=0.0, name="Wall", color=WALL, layer="Obstacle"):
        obj = {"name": self.name(name), "layer": layer, "position": [r(x), r(y)],
               "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]},
                              {"type": "SpriteRenderer", "shape": "Box", "size": [r(w), r(h)], "color": color}]}
        if rotation:
            obj["rotation"] = r(rotation)
        self.objects.append(obj)
        return obj

    def seg(self, a, b, name="Ramp"):
        """A static plank 0.15 thick from a to b."""
        (ax, ay), (bx, by) = a, b
        length = math.hypot(bx - ax, by - ay)
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        return self.box((ax + bx) / 2, (ay + by) / 2, length, WALL_T, angle, name)

    def no_draw(self, x0, x1, y0, y1):
        """A hatched area where no stroke may start or go on."""
        self.objects.append({
            "name": self.name("NoDraw"), "layer": "Block Raycast",
            "position": [r((x0 + x1) / 2), r((y0 + y1) / 2), -1],
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r(x1 - x0), r(y1 - y0)]},
                           {"type": "SpriteRenderer", "shape": "Hatch", "size": [r(x1 - x0), r(y1 - y0)],
                            "color": "#FFFFFF33", "sortingOrder": -1}]})

    # ------------------------------------------------------------ balls

    def ball_grid(self, kind, count, columns, x, floor_y):
        """`count` balls of `kind` in `columns`, pitch 0.42, from the floor up."""
        for i in range(count):
            row, col = divmod(i, columns)
            bx = x + (col - (columns - 1) / 2) * PITCH
            by = floor_y + 0.21 + row * PITCH
            self.objects.append({"template": BALL_TEMPLATES[kind], "name": self.name(LIQUIDS[kind] + "Ball"),
                                 "position": [r(bx), r(by)]})
        self.ball_counts[kind] = self.ball_counts.get(kind, 0) + count

    # ------------------------------------------------------------ hoppers and pins

    def pin(self, left, right, top, name="Pin"):
        """A pin whose bar runs from `left` to the handle at `right`, top at `top`.
        Travel is the bar's width less 0.4. Returns the handle's world point."""
        width = right - left
        obj = {"name": self.name(name), "layer": "Draggable", "position": [r(right), r(top - 0.1)],
               "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": 0.4},
                              {"type": "SpriteRenderer", "shape": "Circle", "size": [0.5, 0.5], "color": HANDLE,
                               "sortingOrder": 3},
                              {"type": "BoltHandler", "maxXPosClamp": 0.4}],
               "children": [{"name": "Bar", "layer": "Obstacle", "position": [r(-width / 2), 0],
                             "components": [{"type": "BoxCollider2D", "size": [r(width), 0.2]},
                                            {"type": "SpriteRenderer", "shape": "RoundedBox", "size": [r(width), 0.2],
                                             "color": PIN, "cornerRadius": 0.5, "sortingOrder": 2}]}]}
        self.objects.append(obj)
        return (right, top - 0.1), width - 0.4

    def hopper(self, x, y, w, h=1.8, balls=None, columns=3):
        """H(x,y,w[,h]): a pinned box of balls. (x, y) is its floor centre."""
        self.box(x - w / 2 - WALL_T / 2, y + h / 2, WALL_T, h, name="HopperWall")
        self.box(x + w / 2 + WALL_T / 2, y + 0.2 + (h - 0.2) / 2, WALL_T, h - 0.2, name="HopperWall")
        handle, travel = self.pin(x - w / 2 - 0.1, x + w / 2 + 0.45, y)
        if balls:
            kind, count, columns = balls
            self.ball_grid(kind, count, columns, x, y)
        return Pin(handle, travel)

    def tray(self, x, y, w, h, balls=None, inverted=False):
        """T(x,y,w,h): an open box, floor centre (x, y), inner width w, walls h high
        (hanging down from a ceiling at y when inverted)."""
        s = -1.0 if inverted else 1.0
        self.box(x, y - s * WALL_T / 2, w + 2 * WALL_T, WALL_T, name="Tray")
        self.box(x - w / 2 - WALL_T / 2, y + s * h / 2, WALL_T, h, name="Tray")
        self.box(x + w / 2 + WALL_T / 2, y + s * h / 2, WALL_T, h, name="Tray")
        if balls:
            kind, count, columns = balls
            self.ball_grid(kind, count, columns, x, y)

    # ------------------------------------------------------------ cups

    def cup(self, kind, x, y, w, d, inverted=False, back=None, lid=False, counter=(0.0, 0.0)):
        """C(x,y,w,d): (x, y) the inner floor centre (inner ceiling when inverted). The
        walls that hold the balls are the outline of the cup's picture (one edge loop),
        so what the player sees is what holds them; a back wall reaching up to `back`
        and the rims above a lid are drawn boxes of their own. `counter` moves the
        count display from its place above the cup."""
        liquid = LIQUIDS[kind]
        self.cup_liquids.append(liquid)
        s = -1.0 if inverted else 1.0
        name = self.name(liquid + "Cup")
        picture_y = s * (d - WALL_T) / 2
        half = ((w + 2 * WALL_T) / 2, (d + WALL_T) / 2)
        outline = [(px_, picture_y + s * py_) for px_, py_ in cup_outline(half)]
        thick = 0.22 * half[0]
        inner_floor = -WALL_T + thick
        trigger_h = d - 0.2 - inner_floor
        trigger_w = 2 * (0.8 * half[0] - thick) - 0.05
        children = [
            {"name": "Walls", "layer": "Cup", "components": [
                # Frictionless, so a ball pressed against a slanted wall rolls onto the others instead of hanging there.
                {"type": "EdgeCollider2D", "sharedMaterial": "CupWallMaterial",
                 "points": [[r(px_), r(py_)] for px_, py_ in outline + outline[:1]]}]},
            {"name": "Picture", "position": [0, r(picture_y)],
             "components": [{"type": "SpriteRenderer", "shape": "Cup", "size": [r(2 * half[0]), r(2 * half[1])],
                             "color": "#E9EEF4", "flipY": inverted, "sortingOrder": 1}]},
        ]
        def upright(wall_name, cx, bottom, top):
            children.append({"name": wall_name, "layer": "Cup", "position": [r(cx), r(s * (bottom + top) / 2)],
                             "components": [{"type": "BoxCollider2D", "size": [r(thick), r(top - bottom)]},
                                            {"type": "SpriteRenderer", "shape": "Box", "size": [r(thick), r(top - bottom)],
                                             "color": "#E9EEF4", "sortingOrder": 1}]})
        rim_x = half[0] - thick / 2
        if lid:
            upright("LeftRim", -rim_x, d, d + 1.0)
            upright("RightRim", rim_x, d, d + 1.0)
        elif back is not None and abs(back - y) > d:
            upright("BackWall", rim_x, d, abs(back - y))
        label_x = counter[0]
        if back is not None and not lid:
            label_x = min(label_x, half[0] - thick - 0.85)  # clear of the back wall
        label_y = (d + 1.0 if lid else d) + 0.55 + counter[1]
        children.append({"name": "CountDisplay", "position": [r(label_x), r(s * label_y)], "components": [
            {"type": "BallCollectorCountDisplayer", "totalBallCountText": f"Level/{name}/CountDisplay/Total",
             "collectedBallCountDisplayerText": f"Level/{name}/CountDisplay/Collected",
             "textShakeTweneerDuration": 0.35, "textShakeTweneerStrength": 0.12,
             "textShakeTweneerVibrato": 10, "textShakeTweneerRandomness": 45}],
            "children": [
                {"name": "Collected", "components": [
                    {"type": "RectTransform", "anchoredPosition": [-0.42, 0], "sizeDelta": [0.8, 0.6]},
                    {"type": "TextLabel", "text": "0", "fontSize": 0.55, "color": "#FFFFFF",
                     "alignment": "MiddleRight", "bold": True, "size": [0.8, 0.6], "sortingOrder": 6}]},
                {"name": "Total", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0.42, 0], "sizeDelta": [0.8, 0.6]},
                    {"type": "TextLabel", "text": "/0", "fontSize": 0.55, "color": "#D8E2EE",
                     "alignment": "MiddleLeft", "size": [0.8, 0.6], "sortingOrder": 6}]}]})
        obj = {"name": name, "layer": "Cup", "position": [r(x), r(y)],
               "components": [
                   {"type": "BoxCollider2D", "isTrigger": True, "size": [r(trigger_w), r(trigger_h)],
                    "offset": [0, r(s * (inner_floor + trigger_h / 2))]},
                   {"type": "BallCollector", "LiquidTypeAccept": liquid,
                    "ballCollectorCountDisplayer": f"Level/{name}/CountDisplay"}],
               "children": children}
        self.objects.append(obj)
        if lid:
            self.wood(x, y + s * (d + 0.1), w, 0.15)
        return obj

    # ------------------------------------------------------------ elements

    def wood(self, x, y, w, h, rotation=0.0):
        obj = {"name": self.name("Wood"), "layer": "Obstacle", "position": [r(x), r(y)],
               "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]},
                              {"type": "MeshFilter", "mesh": {
                                  "vertices": [[r(-w / 2), r(-h / 2), 0], [r(w / 2), r(-h / 2), 0],
                                               [r(w / 2), r(h / 2), 0], [r(-w / 2), r(h / 2), 0]],
                                  "uv": [[0, 0], [1, 0], [1, 1], [0, 1]], "triangles": [0, 1, 2, 0, 2, 3]}},
                              {"type": "MeshRenderer", "material": "Dissolve", "color": "#A0683A",
                               "sortingOrder": 1},
                              {"type": "Wood2D", "burnOutTime": 0.4}]}
        if rotation:
            obj["rotation"] = r(rotation)
        self.objects.append(obj)
        return obj

    def bouncer(self, x, y, w, h, rotation, force):
        obj = {"name": self.name("Bouncer"), "layer": "Obstacle", "position": [r(x), r(y)],
               "rotation": r(rotation),
               "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]},
                              {"type": "SpriteRenderer", "shape": "RoundedBox", "size": [r(w), r(h)],
                               "color": "#FF5FA2", "cornerRadius": 0.5},
                              {"type": "Bouncer", "forceMagnitude": force}]}
        self.objects.append(obj)

    def seesaw(self, x, y, length, amplitude, duration):
        """A bar rocking between +amplitude and -amplitude degrees. It starts at +amplitude:
        the tween reads the start angle in 0..360, so a start of -25 reads as 335 and the
        full-angle turn to +25 would sweep -310 degrees."""
        obj = {"name": self.name("Seesaw"), "layer": "Obstacle", "position": [r(x), r(y)],
               "rotation": amplitude,
               "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                              {"type": "BoxCollider2D", "size": [r(length), 0.2]},
                              {"type": "SpriteRenderer", "shape": "RoundedBox", "size": [r(length), 0.2],
                               "color": "#8FD3FF", "cornerRadius": 0.5},
                              {"type": "RotatingObstacle", "endValue": [0, 0, -amplitude], "duration": duration,
                               "loopType": "Yoyo", "ease": "InOutSine"}]}
        self.objects.append(obj)

    def teleporter(self, mouth, radius, exit_point, exit_rotation=78.0, force=2):
        name = self.name("Teleporter")
        exit_name = name + "Exit"
        self.objects.append({"name": exit_name, "position": [r(exit_point[0]), r(exit_point[1])],
                             "rotation": exit_rotation,
                             "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [0.8, 0.8],
                                             "color": "#B084F5", "sortingOrder": 0}]})
        self.objects.append({"name": name, "layer": "Obstacle", "position": [r(mouth[0]), r(mouth[1])],
                             "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
                                            {"type": "SpriteRenderer", "shape": "Circle",
                                             "size": [r(2 * radius), r(2 * radius)], "color": "#7E57C2",
                                             "sortingOrder": 0},
                                            {"type": "Teleporter2D", "haulingSphereCollider": f"Level/{name}",
                                             "haulingDuration": 0.25, "delayTimeDurationToSpawn": 0.1,
                                             "teleportEndTf": f"Level/{exit_name}", "forceMagnitude": force}]})


    def fan(self, x, y, width, reach, force, rotation=0.0, starts_on=True, timer=None, button=False):
        """F(x,y,w,reach): a fan whose mouth is centred at (x, y), blowing along its up
        axis (`rotation` turns it: -90 blows right) over a box `width` wide and `reach`
        long. `timer` is (seconds on, seconds off); `button` lets a press on the housing
        switch it (the housing is then on the Draggable layer)."""
        fields = {"type": "Fan", "size": [r(width), r(reach)], "force": force}
        if not starts_on:
            fields["startsOn"] = False
        if timer:
            fields["onDuration"], fields["offDuration"] = timer
        if button:
            fields["button"] = True
        obj = {"name": self.name("Fan"), "layer": "Draggable" if button else "Obstacle", "position": [r(x), r(y)],
               "components": [{"type": "BoxCollider2D"}, fields]}
        if rotation:
            obj["rotation"] = r(rotation)
        self.objects.append(obj)
        return obj

    def platform(self, x, y, width, points, speed, wait=0.0, lips=0.0, rotation=0.0):
        """P(x,y,w): a moving bar 0.2 thick centred at (x, y) that travels through
        `points` (offsets from where it starts) and back at `speed`, waiting `wait`
        seconds at each end. `lips` > 0 raises a wall that high at each end: a cart,
        which keeps the balls aboard when it starts and stops."""
        obj = {"name": self.name("Platform"), "layer": "Obstacle", "position": [r(x), r(y)],
               "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                              {"type": "BoxCollider2D", "size": [r(width), 0.2]},
                              {"type": "SpriteRenderer", "shape": "RoundedBox", "size": [r(width), 0.2],
                               "color": PLATFORM, "cornerRadius": 0.5, "sortingOrder": 2},
                              {"type": "MovingPlatform", "points": [[r(px_), r(py_)] for px_, py_ in points],
                               "speed": speed, "waitAtEnds": wait}]}
        if rotation:
            obj["rotation"] = r(rotation)
        if lips:
            obj["children"] = [platform_lip(side, sx * (width / 2 - 0.06), 0.1 + lips / 2, lips)
                               for side, sx in (("LeftLip", -1), ("RightLip", 1))]
        self.objects.append(obj)
        return obj

    def back_lip(self, bar, side, name="BackLip"):
        """A lip 0.5 high at one end of a moving bar (side -1 left, 1 right), set
        0.05 into it: the lift keeps its balls aboard when it starts and stops,
        and they roll off the open end at the top."""
        width = bar["components"][1]["size"][0]
        bar["children"] = [platform_lip(name, side * (width / 2 - 0.06), 0.3, 0.5)]


def platform_lip(name, x, y, height):
    """A wall 0.12 wide standing on a moving bar, at (x, y) in the bar's frame."""
    return {"name": name, "layer": "Obstacle", "position": [r(x), r(y)],
            "components": [{"type": "BoxCollider2D", "size": [0.12, r(height)]},
                           {"type": "SpriteRenderer", "shape": "RoundedBox", "size": [0.12, r(height)],
                            "color": PLATFORM, "cornerRadius": 0.5, "sortingOrder": 2}]}


class Pin:
    def __init__(self, handle, travel):
        self.handle = handle  # where the handle starts
        self.travel = travel
        self.moved = 0.0      # how far a solution has pulled it so far


class Timeline:
    """A touch timeline in world units; written out in screen pixels."""

    def __init__(self):
        self.strokes = []
        self.taps = []
        self.frame = 10  # the level's first frames, before the first touch

    def wait(self, seconds):
        self.frame += round(seconds * 60)

    def _finger(self, path, frames_per_point=1):
        """One finger down on the first point of `path` (world units), along it, and up."""
        self.strokes.append({"id": 0, "start": self.frame, "points": [px(*p) for p in path],
                             "framesPerPoint": frames_per_point})
        self.frame += len(path) * frames_per_point + 6

    def stroke(self, *points, spacing=0.12, frames_per_point=1):
        """A drawn line through `points`, the finger moving `spacing` units a frame."""
        path = [points[0]]
        for a, b in zip(points, points[1:]):
            n = max(1, math.ceil(math.hypot(b[0] - a[0], b[1] - a[1]) / spacing))
            for i in range(1, n + 1):
                path.append((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n))
        self._finger(path, frames_per_point)

    def pull(self, pin, fraction=1.0, over=0.5):
        """Drags a pin's handle right until it has gone `fraction` of its travel, in
        `over` seconds; the finger starts where the handle is now."""
        hx, hy = pin.handle
        start = hx + pin.moved
        target = pin.travel * fraction
        overshoot = 0.3 if fraction >= 1.0 else 0.0  # a full pull goes past the end of the travel
        end = min(hx + target + overshoot, 4.55)  # the finger stays on the screen
        steps = max(2, round(over * 60))
        path = [(start + (end - start) * i / steps, hy) for i in range(steps + 1)]
        self._finger(path)
        pin.moved = target

    def drag(self, start, end, over=0.5):
        """A finger drag from `start` to `end` (world units), such as a pin pushed back."""
        steps = max(2, round(over * 60))
        path = [(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
                for i in range(steps + 1)]
        self._finger(path)

    def push_back(self, pin, over=0.5):
        """Drags a pulled pin back to where it started."""
        hx, hy = pin.handle
        self.drag((hx + pin.moved, hy), (hx - 0.2, hy), over)
        pin.moved = 0.0

    def press(self, screen_point, frame):
        """A tap on a HUD button, given in screen pixels, at `frame` at the earliest."""
        self.frame = max(self.frame, frame)
        self.taps.append({"frame": self.frame, "x": screen_point[0], "y": screen_point[1]})
        self.frame += 2

    def to_json(self, comment):
        doc = {"comment": comment, "strokes": self.strokes}
        if self.taps:
            doc["frames"] = []
            for t in self.taps:
                doc["frames"].append({"frame": t["frame"], "touches": [
                    {"id": 0, "phase": "Began", "x": t["x"], "y": t["y"]}]})
                doc["frames"].append({"frame": t["frame"] + 1, "touches": [
                    {"id": 0, "phase": "Ended", "x": t["x"], "y": t["y"]}]})
        return doc


def _compact(value):
    return json.dumps(value, separators=(", ", ": "))


def _object(obj, indent):
    """One scene object a line; its children each on their own lines below it."""
    pad = " " * indent
    head = {k: v for k, v in obj.items() if k != "children"}
    if "children" not in obj:
        return pad + _compact(head)
    text = _compact(head)[:-1] + ', "children": [\n'
    text += ",\n".join(_object(c, indent + 2) for c in obj["children"])
    return pad + text + "\n" + pad + "]}"


def dump(doc):
    """Scene JSON with one object a line: easy to read and to diff."""
    head = {k: v for k, v in doc.items() if k != "objects"}
    text = _compact(head)[:-1] + ',\n "objects": [\n'
    text += ",\n".join(_object(o, 2) for o in doc["objects"])
    return text + "\n ]\n}\n"
