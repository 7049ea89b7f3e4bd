#pragma once
// The engine's sound: the synthesised effects, mixed into an SDL audio device.
// A headless engine, or a machine without an audio device, plays nothing and
// says so once at information level; the calls are the same either way. The
// effects are synthesised only once a device is open: a silent run makes no sound.
//
//   auto& audio = engine.AddSubsystem<engine::Audio>(engine::Audio::Device::Open);
//   engine::Audio::Of(engine).Play(engine::Sound::Chime);

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Subsystem.h"

#include <SDL2/SDL_audio.h>

#include <array>
#include <memory>

namespace engine {

class Audio final : public Subsystem {
public:
    enum class Device { Open, None };

    explicit Audio(Device device);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The engine's audio, or nullptr when it has none.
    [[nodiscard]] static Audio* Find(const Engine& engine);

    void Play(Sound sound, float volume = 1.0f);
    // How often `sound` was asked for, heard or not (muted, headless): what the game meant to play.
    [[nodiscard]] int AskedCount(Sound sound) const { return asked_[static_cast<std::size_t>(sound)]; }
    void SetMuted(bool muted);
    [[nodiscard]] bool Muted() const { return muted_; }
    // A paused device plays silence, and what was sounding goes on from where it
    // stopped when it resumes (a page whose tab is hidden).
    void SetPaused(bool paused);
    [[nodiscard]] bool Paused() const { return paused_; }
    // True when an audio device is open and playing.
    [[nodiscard]] bool Audible() const { return device_ != 0; }
    // True when the effects have been synthesised (only for an open device).
    [[nodiscard]] bool HasSounds() const { return output_ != nullptr; }

private:
    // What plays into an open device; the mixer reads the bank it sits beside.
    struct Output {
        SoundBank bank;
        Mixer mixer{bank};
    };
    static void Callback(void* self, Uint8* stream, int bytes);
    bool OpenDevice();

    std::unique_ptr<Output> output_;
    bool muted_ = false;
    bool paused_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::array<int, kSoundCount> asked_{};
};

}  // namespace engine
