#include "game/gameplay/GravityChanger.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/Ball2D.h"
#include "game/framework/GameManager.h"
#include "game/gameplay/SceneEvents.h"

#include <algorithm>

namespace VornGames {

void GravityChanger::Awake() {
    if (engine::GameObject* icon = GetEngine().Find("GravityIcon")) gravityButtonImage = icon->GetComponent<engine::Image>();
    // Only balls found now are collected; nothing here adds later ones.
    for (const Ball2D* ball : GetEngine().FindObjectsOfType<Ball2D>())
        ballsRb.emplace_back(ball->GetComponent<engine::Rigidbody2D>());
}

void GravityChanger::OnEnable() {
    SceneEvents::ListenToAll(&Ball2D::OnBeforeDestroyed, this, &GravityChanger::RemoveFromBalls);
}

// The level's end hides the button.
void GravityChanger::Start() {
    if (auto manager = GameManager::Instance(GetEngine()))
        Listen(manager->OnLevelFinishing(), this, &GravityChanger::HideGravityButton);
    gOnSequence = BuildCrossFade(gravityOffSp);
    gOffSequence = BuildCrossFade(gravityOnSp);
}

// Fade out over 0.2 s, swap the picture at 0.15 s, fade back in over 0.2 s; kept and paused.
engine::TweenHandle GravityChanger::BuildCrossFade(const engine::Sprite& sprite) const {
    engine::Image* icon = gravityButtonImage.Get();
    if (!icon) return {};
    const engine::Handle<engine::Image> image = gravityButtonImage;
    // The callback holds a handle, so an icon destroyed meanwhile is skipped. Auto-kill is off so
    // that Restart can replay the sequence at every press.
    return engine::tween::NewSequence(GetEngine())
        .Append(engine::tween::DoFade(*icon, 0.0f, 0.2f))
        .InsertCallback(0.15f, [image, sprite] {
            if (auto* i = image.Get()) i->SetSprite(sprite);
        })
        .Append(engine::tween::DoFade(*icon, 1.0f, 0.2f))
        .SetAutoKill(false)
        .Pause();
}

void GravityChanger::ChangeGravity() {
    // A scale of 2 becomes -2 and the next press gives 2 again; 0 stays 0.
    for (const auto& body : ballsRb)
        if (auto* rb = body.Get()) rb->SetGravityScale(-rb->GetGravityScale());
    if (currentGravity == Gravity::Off) {
        gOffSequence.Restart();
        currentGravity = Gravity::On;
    } else {
        gOnSequence.Restart();
        currentGravity = Gravity::Off;
    }
}

void GravityChanger::HideGravityButton() {
    engine::RectTransform* rt = gravityRt.Get();
    if (!rt) return;
    // The handle covers a button destroyed before the 0.3 s shrink ends.
    const engine::Handle<engine::GameObject> button(&rt->GetGameObject());
    engine::tween::DoScale(*rt, 0.0f, 0.3f).SetEase(engine::Ease::InBounce).OnComplete([button] {
        if (auto* b = button.Get()) b->SetActive(false);
    });
}

void GravityChanger::RemoveFromBalls(engine::Handle<engine::Rigidbody2D> rb) { std::erase(ballsRb, rb); }

}  // namespace VornGames

