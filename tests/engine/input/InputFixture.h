#pragma once
// An engine with an Input fed by a timeline, and a one-line picture of what
// the game sees in a frame, so that tests compare whole frames at once.

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace inputtest {

// "0 Began 540,900" for each touch, joined by "; "; "-" when none.
inline std::string Picture(const engine::Input& in) {
    if (in.TouchCount() == 0) return "-";
    std::string out;
    for (int i = 0; i < in.TouchCount(); ++i) {
        const engine::Touch& t = in.GetTouch(i);
        if (!out.empty()) out += "; ";
        out += fmt::format("{} {} {},{}", t.fingerId, engine::TouchPhaseName(t.phase), t.position.x, t.position.y);
    }
    return out;
}

// "D" down, "H" held, "U" up, "." none, for the primary button.
inline char Primary(const engine::Input& in) {
    if (in.GetMouseButtonDown(0)) return in.GetMouseButton(0) ? 'D' : '?';
    if (in.GetMouseButtonUp(0)) return in.GetMouseButton(0) ? '?' : 'U';
    return in.GetMouseButton(0) ? 'H' : '.';
}

struct Replay {
    engine::Engine engine;
    engine::Input& input = engine.AddSubsystem<engine::Input>();

    explicit Replay(std::string_view json) {
        input.UseSource<engine::ScriptedTouchSource>(engine::TouchTimeline::Parse(json, "test.json"));
    }
    // The picture of each of the next `frames` frames.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame();
            out.push_back(Picture(input));
        }
        return out;
    }
};

}  // namespace inputtest
