#pragma once
// One try at a level, as a player would make it with one finger: strokes drawn
// through a few points at a finger's speed, pin pulls and gravity presses, in
// order, each starting some frames after the one before has lifted. Plain data;
// BuildTimeline turns it into the touches of a touch timeline.

#include "engine/core/Math.h"
#include "engine/input/TouchEvent.h"

#include <cstdint>
#include <vector>

namespace app::solve {

enum class ActionKind : std::uint8_t {
    Stroke,  // finger down on points[0], along the polyline, up on the last point
    Pull,    // finger down on a pin's handle, sideways to targetX, up
    Press,   // a tap on the gravity button
};

struct Action {
    ActionKind kind = ActionKind::Stroke;
    int gap = 0;                       // frames from the previous action's lift (from frame 0 for the first)
    float speed = 12.0f;               // finger travel, logical pixels per frame (strokes and pulls)
    std::vector<engine::Vec2> points;  // Stroke: 2 to 6 points, logical screen pixels
    int pin = 0;                       // Pull: which pin of the level (LevelReach::pins)
    float targetX = 0.0f;              // Pull: where the finger stops, screen x
    bool operator==(const Action&) const = default;
};

struct Candidate {
    std::vector<Action> actions;
    bool operator==(const Candidate&) const = default;
};

// Where a pull starts: a pin's handle on screen, as the finger last left it.
struct PinStart {
    engine::Vec2 handle;  // logical pixels
    float minX = 0.0f;    // the pin's travel, screen x
    float maxX = 0.0f;
};

// The places BuildTimeline needs from the level: the pins' handles and travel,
// the gravity button's centre.
struct TouchTargets {
    std::vector<PinStart> pins;
    engine::Vec2 gravityButton;
};

// The touches of `candidate` for finger 0, one report a frame at most, whole
// pixels: each stroke and pull goes down in one frame, moves one step of its
// speed a frame and lifts one frame after its last point; a press lifts the
// frame after it goes down. A pin's handle follows the finger (clamped to its
// travel), so a second pull of the same pin starts where the first left it.
[[nodiscard]] std::vector<engine::TouchEvent> BuildTimeline(const Candidate& candidate, const TouchTargets& targets);

// The frame of the last report (the last lift); -1 for no actions.
[[nodiscard]] std::int64_t LastFrame(const std::vector<engine::TouchEvent>& events);

}  // namespace app::solve
