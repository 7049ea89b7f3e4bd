#include "game/gameplay/Teleporter2D.h"

#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "game/gameplay/Ball2D.h"

#include <algorithm>

namespace VornGames {

// The mouth and the exit are drawn as what they are: a swirl, and a ring with
// an arrow along the exit's x axis (where the ball is sent).
void Teleporter2D::Awake() {
    if (auto* mouth = haulingSphereCollider.Get()) haulingCenter = mouth->GetBounds().Center();
    if (auto* picture = GetGameObject().GetComponent<engine::SpriteRenderer>();
        picture && picture->GetShape() == engine::SpriteShape::Circle)
        picture->SetShape(engine::SpriteShape::Swirl);
    engine::Transform* exit = teleportEndTf.Get();
    if (auto* picture = exit ? exit->GetGameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        picture && picture->GetShape() == engine::SpriteShape::Circle)
        picture->SetShape(engine::SpriteShape::SwirlExit);
}

void Teleporter2D::Start() { haulingDurationRaisedByOneMinus = 1.0f / haulingDuration; }

// A duration of 0 or less would make 0 x infinity: such a pull lands at once.
float Teleporter2D::PullFraction(float elapsed) const {
    if (haulingDuration <= 0.0f) return 1.0f;
    return std::clamp(elapsed * haulingDurationRaisedByOneMinus, 0.0f, 1.0f);
}

void Teleporter2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Ball2D>()) StartRoutine(StartBallHauling(&other.GetTransform()));
}

// The pull writes the position while the body keeps simulating; each step closes
// the share t of the remaining way, and the last step (t = 1) lands on the centre.
// A frame of no time (a paused game) leaves the ball where it is.
engine::Routine Teleporter2D::StartBallHauling(engine::Handle<engine::Transform> ballTransform) {
    const engine::Handle<Ball2D> ball(ballTransform->GetGameObject().GetComponent<Ball2D>());
    float elapsed = 0.0f;
    ball->HaulingTweener().Play();
    do {
        const float dt = GetEngine().GetTime().deltaTime;
        elapsed += dt;
        if (dt > 0.0f) {
            const float t = PullFraction(elapsed);
            const engine::Vec3 p = ballTransform->GetPosition();
            ballTransform->SetPosition({p.x + (haulingCenter.x - p.x) * t, p.y + (haulingCenter.y - p.y) * t, 0.0f});
        }
        co_await engine::NextFrame{};
        if (!ball) co_return;
    } while (elapsed <= haulingDuration);
    co_await engine::WaitForSeconds{delayTimeDurationToSpawn};
    if (!ball || !teleportEndTf) co_return;
    engine::Rigidbody2D& rb = ball->Rb();
    rb.Sleep();
    ball->SpawnTweener().Play();
    ballTransform->SetPosition(teleportEndTf->GetPosition());
    const engine::Vec3 right = teleportEndTf->Right();
    rb.AddImpulse(engine::Vec2{-right.x, -right.y} * forceMagnitude);
}

}  // namespace VornGames
