#pragma once
// Sums the sound effects that are playing into the device's buffer. Plain and
// single-threaded: the audio back end calls Mix from its callback with the
// device locked, and Play under the same lock.

#include "engine/audio/SoundBank.h"

#include <span>
#include <vector>

namespace engine {

class Mixer {
public:
    static constexpr std::size_t kMaxVoices = 16;  // past it the oldest voice makes room

    explicit Mixer(const SoundBank& bank);

    // Starts `sound` from its first sample; ignored while muted.
    void Play(Sound sound, float volume = 1.0f);
    // Muting silences what plays now and what is asked later.
    void SetMuted(bool muted);
    [[nodiscard]] bool Muted() const { return muted_; }
    [[nodiscard]] std::size_t PlayingCount() const { return voices_.size(); }

    // Fills `out` (mono) with the sum of the playing voices, clamped to -1..1,
    // and lets finished voices go.
    void Mix(std::span<float> out);

private:
    struct Voice {
        Sound sound;
        std::size_t position = 0;
        float volume = 1.0f;
    };

    const SoundBank& bank_;
    std::vector<Voice> voices_;  // capacity kMaxVoices, never grown
    bool muted_ = false;
};

}  // namespace engine
