#include "app/solve/Candidate.h"

#include "engine/core/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace app::solve {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

constexpr float kMinSpeed = 1.0f;  // pixels a frame; a slower finger is read as this

// Whole pixels inside the screen: what a timeline file holds, so the touches
// read back from it are the ones that were run.
Vec2 OnScreen(Vec2 p) {
    const float w = static_cast<float>(engine::kLogicalWidth);
    const float h = static_cast<float>(engine::kLogicalHeight);
    return {std::clamp(std::round(p.x), 0.0f, w - 1.0f), std::clamp(std::round(p.y), 0.0f, h - 1.0f)};
}

class Writer {
public:
    explicit Writer(std::vector<TouchEvent>& out) : out_(out) {}

    // Down at `start`, a report a frame `speed` pixels further along `path`, up
    // the frame after the last point. Returns the first frame after the lift.
    std::int64_t Trace(std::int64_t start, const std::vector<Vec2>& path, float speed) {
        Vec2 at = OnScreen(path.front());
        out_.push_back({start, 0, TouchPhase::Began, at});
        std::int64_t frame = start;
        const float step = std::max(speed, kMinSpeed);
        float walked = 0.0f;  // along the path, up to the start of segment i
        float next = step;    // where the finger is in the next frame
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 a = path[i - 1];
            const Vec2 b = path[i];
            const float length = Vec2::Distance(a, b);
            for (; next < walked + length; next += step) Move(++frame, at, a + (b - a) * ((next - walked) / length));
            walked += length;
        }
        Move(++frame, at, path.back());
        out_.push_back({++frame, 0, TouchPhase::Ended, at});
        return frame + 1;
    }

private:
    void Move(std::int64_t frame, Vec2& at, Vec2 to) {
        const Vec2 p = OnScreen(to);
        if (p == at) return;  // no report: the finger did not move a whole pixel
        at = p;
        out_.push_back({frame, 0, TouchPhase::Moved, p});
    }

    std::vector<TouchEvent>& out_;
};

}  // namespace

std::vector<TouchEvent> BuildTimeline(const Candidate& candidate, const TouchTargets& targets) {
    std::vector<TouchEvent> events;
    Writer writer(events);
    std::vector<float> handleX;
    for (const PinStart& pin : targets.pins) handleX.push_back(pin.handle.x);
    std::int64_t next = 0;  // the first frame the finger is free again
    for (const Action& action : candidate.actions) {
        const std::int64_t start = next + std::max(action.gap, 0);
        switch (action.kind) {
            case ActionKind::Stroke:
                if (action.points.empty()) break;
                next = writer.Trace(start, action.points, action.speed);
                break;
            case ActionKind::Pull: {
                if (action.pin < 0 || action.pin >= static_cast<int>(targets.pins.size())) break;
                const PinStart& pin = targets.pins[static_cast<std::size_t>(action.pin)];
                float& x = handleX[static_cast<std::size_t>(action.pin)];
                const Vec2 from{x, pin.handle.y};
                next = writer.Trace(start, {from, {action.targetX, pin.handle.y}}, action.speed);
                // The handle follows the finger within its travel (a finger this slow is never left behind).
                x = std::clamp(OnScreen({action.targetX, pin.handle.y}).x, std::min(pin.minX, pin.maxX),
                               std::max(pin.minX, pin.maxX));
                break;
            }
            case ActionKind::Press: {
                const Vec2 at = OnScreen(targets.gravityButton);
                events.push_back({start, 0, TouchPhase::Began, at});
                events.push_back({start + 1, 0, TouchPhase::Ended, at});
                next = start + 2;
                break;
            }
        }
    }
    return events;
}

std::int64_t LastFrame(const std::vector<TouchEvent>& events) { return events.empty() ? -1 : events.back().frame; }

}  // namespace app::solve
