#pragma once
// Replays a touch timeline, one timeline frame per engine frame: frame 0 is
// the first frame polled after the source is installed or rewound.

#include "engine/input/TouchSource.h"
#include "engine/input/TouchTimeline.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class ScriptedTouchSource final : public TouchSource {
public:
    explicit ScriptedTouchSource(TouchTimeline timeline) : timeline_(std::move(timeline)) {}

    void Poll(InputSink& sink) override;
    // Plays from frame 0 again (a level reloaded for another run).
    void Rewind() { frame_ = 0; next_ = 0; }

    [[nodiscard]] std::int64_t NextFrame() const { return frame_; }
    // Every report has been played.
    [[nodiscard]] bool Finished() const { return next_ >= timeline_.Events().size(); }
    [[nodiscard]] const TouchTimeline& Timeline() const { return timeline_; }

private:
    TouchTimeline timeline_;
    std::int64_t frame_ = 0;
    std::size_t next_ = 0;
};

}  // namespace engine
