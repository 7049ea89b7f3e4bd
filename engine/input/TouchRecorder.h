#pragma once
// Writes down the touches the game saw, frame by frame, as a timeline that
// replays to the same phases and positions. Stationary frames are implied;
// a touch already down when recording starts is left out.

#include "engine/input/Touch.h"
#include "engine/input/TouchTimeline.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class TouchRecorder {
public:
    // Once a frame, after the frame's touches are built; the first call is frame 0.
    void Capture(std::span<const Touch> touches);
    // Forgets everything; the next capture is frame 0 again.
    void Restart();

    // The recording so far. Touches still down are closed with Canceled in
    // the frame after the last capture, so the timeline is complete.
    [[nodiscard]] TouchTimeline Finish() const;
    void Save(const std::filesystem::path& file) const { Finish().Save(file); }
    [[nodiscard]] std::int64_t FramesCaptured() const { return frames_; }

private:
    struct Open { int id; Vec2 position; };
    Open* FindOpen(int id);

    std::vector<TouchEvent> events_;
    std::vector<Open> open_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
