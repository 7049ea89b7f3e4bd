/*
 * Keeps a list of playing voices, oldest first, each with its own position in a clip, and advances
 * them all by one buffer per Mix.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {

Mixer::Mixer(const SoundBank& bank) : bank_(bank) { voices_.reserve(kMaxVoices); }

void Mixer::Play(Sound sound, float volume) {
    if (muted_) return;
    if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({sound, 0, volume});
}

void Mixer::SetMuted(bool muted) {
    muted_ = muted;
    if (muted_) voices_.clear();
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& v : voices_) {
        const std::span<const float> clip = bank_.Samples(v.sound);
        // The inner min keeps the unsigned subtraction from wrapping. For a 1000-sample clip at
        // position 900 and a 512-sample buffer, n is 100.
        const std::size_t n = std::min(out.size(), clip.size() - std::min(clip.size(), v.position));
        for (std::size_t i = 0; i < n; ++i) out[i] += clip[v.position + i] * v.volume;
        v.position += n;
    }
    std::erase_if(voices_, [this](const Voice& v) { return v.position >= bank_.Samples(v.sound).size(); });
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
