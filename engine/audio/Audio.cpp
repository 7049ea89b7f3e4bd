/*
 * Plays sound effects through an SDL device, and carries on silently when none could be opened.
 * Play and SetMuted reach the mixer under the device lock, while SDL pulls samples through
 * Callback on its own thread. The mute and pause flags are stored with or without a device. A
 * device id of zero means silence, and Play and SetMuted then leave the mixer alone.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Sound servers and ALSA print their own complaints on stderr while SDL opens
// audio (a missing XDG_RUNTIME_DIR, no card): not ours to show a player.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

Audio::Audio(Device device) {
    if (device == Device::Open && !OpenDevice()) log::Info("No audio device: the game plays silently");
}

Audio::~Audio() {
    if (device_ == 0) return;
    // Closing ends the callbacks before the members, and with them the mixer that Callback reads,
    // are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio* Audio::Find(const Engine& engine) { return engine.GetSubsystem<Audio>(); }

bool Audio::OpenDevice() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = SoundBank::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a drop is heard with the frame that made it
    want.callback = &Audio::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    output_ = std::make_unique<Output>();  // before the device, whose callback mixes it
    output_->mixer.SetMuted(muted_);
    // The final 0 allows no format changes, so SDL converts for the hardware and Callback can
    // count on mono floats: 512 samples arrive as 2048 bytes, which it divides back to 512.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        output_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused, so this call is also what starts playback.
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

// SDL holds the device lock around this call, so it takes none itself.
void Audio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<Audio*>(self);
    audio->output_->mixer.Mix({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

void Audio::Play(Sound sound, float volume) {
    ++asked_[static_cast<std::size_t>(sound)];
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    output_->mixer.Play(sound, volume);
    SDL_UnlockAudioDevice(device_);
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    output_->mixer.SetMuted(muted);
    SDL_UnlockAudioDevice(device_);
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine
