#include "engine/audio/SoundBank.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTau = 6.2831853f;

std::vector<float> Clip(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * SoundBank::kSampleRate), 0.0f);
}

float At(std::size_t i) { return static_cast<float>(i) / SoundBank::kSampleRate; }

// A tiny linear-congruential noise source: the same hiss in every run.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// A sine whose pitch falls from `from` to `to` Hz, with a fast exponential decay.
std::vector<float> Drop() {
    auto out = Clip(0.16f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        const float pitch = 620.0f * std::exp(-t * 9.0f) + 180.0f;
        phase += kTau * pitch / SoundBank::kSampleRate;
        out[i] = 0.55f * std::sin(phase) * std::exp(-t * 28.0f);
    }
    return out;
}

// Noise through a one-pole low-pass filter, swelling in and fading out.
std::vector<float> Hiss() {
    auto out = Clip(0.45f);
    Noise noise;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        low += 0.35f * (noise.Next() - low);
        const float envelope = std::min(1.0f, t * 40.0f) * std::exp(-t * 6.5f);
        out[i] = 0.35f * (noise.Next() - low) * envelope;
    }
    return out;
}

// A bell: a fundamental and an inharmonic partial that dies faster.
std::vector<float> Chime() {
    auto out = Clip(0.7f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        const float attack = std::min(1.0f, t * 300.0f);
        out[i] = attack * (0.30f * std::sin(kTau * 1318.5f * t) * std::exp(-t * 4.0f) +
                           0.15f * std::sin(kTau * 1318.5f * 2.76f * t) * std::exp(-t * 9.0f));
    }
    return out;
}

// A triangle-ish whirr that rises and wobbles, for the button's spin.
std::vector<float> Spin() {
    auto out = Clip(0.5f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        const float pitch = 220.0f + 520.0f * t + 30.0f * std::sin(kTau * 14.0f * t);
        phase += kTau * pitch / SoundBank::kSampleRate;
        const float wave = std::asin(std::sin(phase)) * 0.6366f;  // a triangle in -1..1
        const float envelope = std::sin(3.14159265f * t / 0.5f);
        out[i] = 0.22f * wave * envelope;
    }
    return out;
}

// A short burst of bright noise: chalk on a board.
std::vector<float> Draw() {
    auto out = Clip(0.05f);
    Noise noise;
    float last = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        const float n = noise.Next();
        const float high = n - last;  // a first difference: the hiss without its rumble
        last = n;
        out[i] = 0.12f * high * std::exp(-t * 70.0f);
    }
    return out;
}

}  // namespace

SoundBank::SoundBank() {
    clips_[static_cast<std::size_t>(Sound::Drop)] = Drop();
    clips_[static_cast<std::size_t>(Sound::Hiss)] = Hiss();
    clips_[static_cast<std::size_t>(Sound::Chime)] = Chime();
    clips_[static_cast<std::size_t>(Sound::Spin)] = Spin();
    clips_[static_cast<std::size_t>(Sound::Draw)] = Draw();
}

}  // namespace engine
