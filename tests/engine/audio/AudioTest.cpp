#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

namespace {

// A headless engine's audio makes no sound at all, not even the effects it
// would play, yet it keeps what the game asked for and the mute switch.
TEST(Audio, WithoutADeviceNothingIsSynthesisedButRequestsAndMuteAreKept) {
    engine::Audio audio(engine::Audio::Device::None);
    EXPECT_FALSE(audio.Audible());
    EXPECT_FALSE(audio.HasSounds());
    audio.Play(engine::Sound::Chime);
    audio.Play(engine::Sound::Chime);
    EXPECT_EQ(audio.AskedCount(engine::Sound::Chime), 2);
    EXPECT_EQ(audio.AskedCount(engine::Sound::Drop), 0);
    EXPECT_FALSE(audio.Muted());
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    EXPECT_FALSE(audio.HasSounds());
}

}  // namespace
