"""The pieces every level scene shares, around the level's own objects."""

import math

from kit import LIQUIDS


def star_amount(percent, total):
    """The judge's amount, worked in single precision as the game does."""
    import struct

    def f32(v):
        return struct.unpack("f", struct.pack("f", v))[0]

    return math.ceil(f32(f32(float(total)) * f32(f32(float(percent)) / f32(100.0))))


# A palette per group of levels: (its data asset, background, drawable wall, wall frame).
PALETTES = [("PaletteDusk", "#1E2A38", "#2C3E50", "#ECF0F1"),
            ("PaletteMint", "#0B3D3A", "#16A085", "#E8F8F5"),
            ("PaletteEmber", "#2B1B17", "#5D4037", "#FFCC80")]


def palette_of(level):
    """The level's world's palette first (the tutorial and world 1, build indices 2-22, dusk;
    world 2, 23-42, mint; world 3, 43 up, ember), then the order the HUD steps through."""
    first = min(max(level.number - 3, 0) // 20, len(PALETTES) - 1)
    return PALETTES[first:] + PALETTES[:first]


def backdrop(level):
    _, background, wall, frame = palette_of(level)[0]
    return {"name": "Backdrop", "position": [0, -0.15, 2], "children": [
        {"name": "WallFrame", "components": [{"type": "SpriteRenderer", "shape": "RoundedBox", "size": [9.1, 17.2],
                                               "cornerRadius": 0.03, "color": frame + "33", "sortingOrder": -11}]},
        {"name": "DrawableWall", "components": [{"type": "SpriteRenderer", "shape": "RoundedBox", "size": [8.9, 17.0],
                                                  "cornerRadius": 0.03, "color": wall, "sortingOrder": -10}]}]}


def palette_button(level):
    return {"template": "PaletteButton", "overrides": {"": {"ColorPaletteAdjuster": {
        "colorPalettes": [p[0] for p in palette_of(level)],
        "drawableWallSpriteRenderer": "Backdrop/DrawableWall",
        "drawableWallFrameSpriteRenderer": "Backdrop/WallFrame"}}}}


def managers(level):
    s1, s2, s3 = level.stars
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 10, "backgroundColor": palette_of(level)[0][1]}]},
        {"name": "LevelManager", "components": [{"type": "LevelManager"}]},
        {"name": "Loaders", "components": [
            {"type": "SceneSystem", "sceneType": "Game"}, {"type": "PreferenceManager"}, {"type": "SDKManager"}]},
        {"name": "Managers", "components": [
            {"type": "GameManager"},
            {"type": "RankCalculator", "defaultRank": 1200, "starMultiplier": 3, "minAmountRiseInRank": 20,
             "maxAmountRiseInRank": 61},
            {"type": "LevelCompletionSuccessManager", "firstStarPercentage": s1, "secondStarPercentage": s2,
             "thirdStarPercentage": s3},
            {"type": "LevelFailController"},
            {"type": "BallWentOutOfSightCatcher", "amountOfBallsNeededToRestartLevel": level.restart_after}]},
        {"name": "Reader", "components": [
            {"type": "InputReader", "lineTemplate": {"template": "Line"}, "maxDrawingLength": level.budget}]},
        {"name": "Lines", "components": [{"type": "LineManager", "numsOfPointsToDelete": 4}]},
    ]


def surfaces():
    """The drawing surface over the whole view, and the blocked bands of the HUD."""
    return [
        {"name": "DrawingSurface", "layer": "Draw Layer", "position": [0, 0, 1],
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [9.4, 20.2]}]},
        {"name": "TopBand", "layer": "Block Raycast", "position": [0, 9.15, -1],
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [9.4, 1.7]}]},
        {"name": "BottomBand", "layer": "Block Raycast", "position": [0, -9.3, -1],
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [9.4, 1.4]}]},
    ]


def judges(level):
    total = sum(level.ball_counts.values())
    liquids = sorted(set(level.cup_liquids), key=lambda l: list(LIQUIDS.values()).index(l))
    zone_min, zone_max = level.zone if level.zone else (-9.5, 9.5)
    return [
        {"name": "Stability", "layer": "Ignore Raycast", "position": [0, round((zone_min + zone_max) / 2, 3)],
         "components": [
             {"type": "BoxCollider2D", "isTrigger": True, "size": [9.4, round(zone_max - zone_min, 3)]},
             {"type": "BallManager", "waitTimeToTriggerRestartButton": 2, "liquidTypes": liquids,
              "minMagnitudeToBeStable": 0.15, "percentageOfTotalBalls": level.tracking}]},
        {"name": "Catchers", "children": [
             {"name": "Below", "layer": "Ignore Raycast", "position": [0, -11.5], "components": [
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [26, 2]}, {"type": "BallCatcher"}]},
             {"name": "Above", "layer": "Ignore Raycast", "position": [0, 11.5], "components": [
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [26, 2]}, {"type": "BallCatcher"}]},
             {"name": "Left", "layer": "Ignore Raycast", "position": [-6.5, 0], "components": [
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 25]}, {"type": "BallCatcher"}]},
             {"name": "Right", "layer": "Ignore Raycast", "position": [6.5, 0], "components": [
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 25]}, {"type": "BallCatcher"}]}]},
    ], total


def scene(level):
    objects = managers(level) + [backdrop(level)] + surfaces()
    judge_objects, total = judges(level)
    objects += judge_objects
    objects.append({"name": "Level", "children": level.objects})
    import os
    if os.environ.get("LEVELS_BARE"):  # for tuning with a build that lacks the level's end
        canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}
    else:
        canvas = {"template": "LevelCanvas"}
    canvas["children"] = [palette_button(level)]
    if level.gravity_button:
        canvas["children"].append({"template": "GravityButton"})
    objects.append(canvas)
    if not os.environ.get("LEVELS_BARE"):
        board = {"template": "Leaderboard", "active": False, "children": [{"template": "LeaderboardStars"}]}
        if level.number == 2:  # the first leaderboard a new player sees asks for a nickname
            board["children"].append({"template": "NicknamePopup"})
        objects.append(board)
    return {"name": f"level_{level.number:03d}", "objects": objects}
