/*
 * Checks the built-in effects as raw samples and then the mixer that sums them into a caller's
 * buffer. Each mixer borrows a SoundBank, and the tests drive it by hand: Play adds a voice, and
 * Mix fills the next stretch of output and moves the voices on. No audio device is involved, so
 * results can be compared sample by sample.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Mixer;
using engine::Sound;
using engine::SoundBank;

float Peak(std::span<const float> s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(SoundBank, EveryEffectIsShortAudibleAndWithinRange) {
    const SoundBank bank;
    for (Sound s : {Sound::Drop, Sound::Hiss, Sound::Chime, Sound::Spin, Sound::Draw}) {
        const auto clip = bank.Samples(s);
        const float seconds = static_cast<float>(clip.size()) / SoundBank::kSampleRate;
        EXPECT_GT(seconds, 0.02f);
        EXPECT_LE(seconds, 1.0f) << "effects are short";
        EXPECT_GT(Peak(clip), 0.05f) << "and can be heard";
        EXPECT_LE(Peak(clip), 1.0f);
        EXPECT_LT(std::abs(clip.back()), 0.05f) << "and end without a click";
    }
    EXPECT_FALSE(std::equal(bank.Samples(Sound::Drop).begin(), bank.Samples(Sound::Drop).begin() + 100,
                            bank.Samples(Sound::Chime).begin()))
        << "they are different sounds";
}

TEST(Mixer, VoicesAddUpPlayToTheirEndAndGo) {
    const SoundBank bank;
    Mixer mixer(bank);
    std::vector<float> out(256);
    mixer.Mix(out);
    EXPECT_EQ(Peak(out), 0.0f) << "silence when nothing plays";

    mixer.Play(Sound::Chime);
    mixer.Mix(out);
    std::vector<float> one = out;
    Mixer twice(bank);
    // Two voices at half gain must add up to one at full gain, 0.5 + 0.5 = 1. The buffer still
    // holds the earlier result, so the match also shows that Mix overwrites its output instead of
    // adding to it.
    twice.Play(Sound::Chime, 0.5f);
    twice.Play(Sound::Chime, 0.5f);
    twice.Mix(out);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], one[i], 1e-6f);

    const std::size_t length = bank.Samples(Sound::Drop).size();
    Mixer drop(bank);
    drop.Play(Sound::Drop);
    // The buffer is exactly one clip long, so the voice must be dropped by the Mix that reads its
    // last sample, not by the following one.
    std::vector<float> rest(length);
    drop.Mix(rest);
    EXPECT_EQ(drop.PlayingCount(), 0u) << "a finished voice goes";
}

TEST(Mixer, MutingSilencesWhatPlaysAndWhatIsAskedAndTheVoiceCountIsBounded) {
    const SoundBank bank;
    Mixer mixer(bank);
    for (int i = 0; i < 40; ++i) mixer.Play(Sound::Hiss);
    EXPECT_EQ(mixer.PlayingCount(), Mixer::kMaxVoices);
    std::vector<float> out(512);
    mixer.Mix(out);
    EXPECT_LE(Peak(out), 1.0f) << "the sum is clamped";

    mixer.SetMuted(true);
    // Requested while muted, on top of the Hiss voices already playing: neither may reach the
    // output.
    mixer.Play(Sound::Chime);
    mixer.Mix(out);
    EXPECT_EQ(Peak(out), 0.0f);
    mixer.SetMuted(false);
    mixer.Play(Sound::Chime);
    mixer.Mix(out);
    EXPECT_GT(Peak(out), 0.0f);
}

}  // namespace
