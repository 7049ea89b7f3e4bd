#pragma once
// What a touch did in this frame, as the game reads it.

#include <optional>
#include <string_view>

namespace engine {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame
    Canceled,    // tracking stopped without a lift (multi-touch switched off, recording cut)
};

// "Began", "Moved", ... as written in touch timelines.
[[nodiscard]] std::string_view TouchPhaseName(TouchPhase phase);
[[nodiscard]] std::optional<TouchPhase> TouchPhaseFromName(std::string_view name);
// Ended or Canceled: the touch is gone after this frame.
[[nodiscard]] constexpr bool IsFinal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace engine
