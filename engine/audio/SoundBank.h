#pragma once
// The game's sound effects, synthesised once at start-up (no sound files):
// a few hundred milliseconds of mono float samples each. Plain data, so the
// shapes can be tested without an audio device.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

enum class Sound {
    Drop,     // a ball lands in its cup: a short wooden plop
    Hiss,     // water meets lava: filtered noise that fades
    Chime,    // a star is earned: two bell partials
    Spin,     // the restart button starts to roll: a rising whirr
    Draw,     // a line grows under the finger: a soft tick of chalk
};
inline constexpr std::size_t kSoundCount = 5;

class SoundBank {
public:
    static constexpr int kSampleRate = 44100;

    // Synthesises every effect; deterministic (its noise has a fixed seed).
    SoundBank();

    [[nodiscard]] std::span<const float> Samples(Sound sound) const {
        return clips_[static_cast<std::size_t>(sound)];
    }

private:
    std::array<std::vector<float>, kSoundCount> clips_;
};

}  // namespace engine
