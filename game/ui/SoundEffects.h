#pragma once
// The level's sound: it listens to the game's events while enabled and plays
// the matching effect: a drop when a cup takes a ball, a hiss when water meets
// lava, a chime for each star, a whirr when the restart button starts to roll,
// and a soft tick every stretch of line the player draws. Its ToggleMute action
// (the HUD's sound button) silences the game and remembers that across runs
// under "SoundMuted"; the button's icon shows a speaker with waves or crossed out.
// Headless runs and machines without a sound device play nothing.

#include "engine/audio/SoundBank.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <vector>

namespace VornGames {

class Ball2D;
class BallCollector;
class InputReader;
class LevelCompletionSuccessManager;
class UIRestartButtonController;

class SoundEffects : public engine::Component {
public:
    static constexpr const char* kMutedKey = "SoundMuted";  // 1 muted, 0 (or absent) sound on
    static constexpr float kDrawTickLength = 0.6f;          // world units of new line between two ticks

    static void Reflect(engine::TypeBuilder<SoundEffects>& t) {
        t.Field("muteIcon", &SoundEffects::muteIcon);
        t.Action("ToggleMute", &SoundEffects::ToggleMute);
    }

    void ToggleMute();
    [[nodiscard]] bool Muted() const { return muted; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ApplyMute();
    void Play(engine::Sound sound) const;
    void Cup_OnBallEntered(Ball2D& ball);
    void Ball_OnTouchedLava();
    void Stars_OnStarEarned(int star);

    engine::Handle<engine::Image> muteIcon;  // optional: shows SoundOn or SoundOff
    bool muted = false;

    std::vector<engine::Handle<BallCollector>> cups;
    std::vector<engine::Handle<Ball2D>> balls;  // those that hiss on lava: water and kind-less
    engine::Handle<LevelCompletionSuccessManager> stars;
    engine::Handle<UIRestartButtonController> restart;
    engine::Handle<InputReader> reader;
    bool restartWasRolling = false;
    float inkAtLastTick = 0.0f;
};

}  // namespace VornGames
