/*
 * Turns game events and two watched states into sound effects, all through Play. Awake gathers the
 * scene's objects into handles and OnEnable subscribes through them, so Awake has to run first.
 * Update compares the restart button and the ink with what it remembered from earlier frames. The
 * mute setting is read from the preferences in Awake, and ApplyMute passes it to the audio and the
 * icon.
 */
#include "game/ui/SoundEffects.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/input/InputReader.h"
#include "game/ui/UIRestartButtonController.h"

namespace VornGames {

// The whole scene is built before creation hooks run, so every cup and ball is found here.
void SoundEffects::Awake() {
    engine::Engine& e = GetEngine();
    for (BallCollector* cup : e.FindObjectsOfType<BallCollector>()) cups.emplace_back(cup);
    // Lava balls get no handle and so no listener: only the other kinds can set off the hiss.
    for (Ball2D* ball : e.FindObjectsOfType<Ball2D>())
        if (ball->LiquidType() != Liquid::Lava) balls.emplace_back(ball);
    stars = engine::Handle<LevelCompletionSuccessManager>(e.FindObjectOfType<LevelCompletionSuccessManager>());
    restart = engine::Handle<UIRestartButtonController>(e.FindObjectOfType<UIRestartButtonController>(true));
    reader = engine::Handle<InputReader>(e.FindObjectOfType<InputReader>());
    muted = e.GetPrefs().GetInt(kMutedKey, 0) != 0;
    ApplyMute();
}

void SoundEffects::OnEnable() {
    for (auto& cup : cups)
        if (BallCollector* c = cup.Get()) Listen(c->OnBallEnteredCollector(), this, &SoundEffects::Cup_OnBallEntered);
    for (auto& ball : balls)
        if (Ball2D* b = ball.Get()) Listen(b->OnTouchedLava(), this, &SoundEffects::Ball_OnTouchedLava);
    if (LevelCompletionSuccessManager* s = stars.Get()) Listen(s->OnStarEarned(), this, &SoundEffects::Stars_OnStarEarned);
}

// The restart button's roll and the growing ink have no event of their own: they are watched.
void SoundEffects::Update() {
    if (const UIRestartButtonController* r = restart.Get()) {
        // Sounds only on the frame where rolling goes from false to true, so the remembered state
        // must be updated after this test.
        if (r->IsRolling() && !restartWasRolling) Play(engine::Sound::Spin);
        restartWasRolling = r->IsRolling();
    }
    if (const InputReader* r = reader.Get()) {
        const float ink = r->CurrentLineTotalLength;
        // Without this step new ink would stay silent until it passed the old mark: with the last
        // tick at 3.0 and a trim to 2.5, the next tick comes at 3.1 instead of 3.6.
        if (ink < inkAtLastTick) inkAtLastTick = ink;  // the trimming gave some back
        if (r->IsSketching() && ink - inkAtLastTick >= kDrawTickLength) {
            Play(engine::Sound::Draw);
            // The mark jumps to the present length, so 2.0 units drawn in one frame give one tick,
            // not three.
            inkAtLastTick = ink;
        }
    }
}

void SoundEffects::ToggleMute() {
    muted = !muted;
    GetEngine().GetPrefs().SetInt(kMutedKey, muted ? 1 : 0);
    ApplyMute();
}

void SoundEffects::ApplyMute() {
    if (engine::Audio* audio = engine::Audio::Find(GetEngine())) audio->SetMuted(muted);
    if (engine::Image* icon = muteIcon.Get()) {
        engine::Sprite sprite;
        sprite.shape = muted ? engine::SpriteShape::SoundOff : engine::SpriteShape::SoundOn;
        icon->SetSprite(sprite);
    }
}

void SoundEffects::Play(engine::Sound sound) const {
    if (engine::Audio* audio = engine::Audio::Find(GetEngine())) audio->Play(sound);
}

void SoundEffects::Cup_OnBallEntered(Ball2D&) { Play(engine::Sound::Drop); }
void SoundEffects::Ball_OnTouchedLava() { Play(engine::Sound::Hiss); }
void SoundEffects::Stars_OnStarEarned(int) { Play(engine::Sound::Chime); }

}  // namespace VornGames
