/*
 * Swaps the pad's picture once in Awake and replaces a ball's motion with a fixed kick at each new
 * contact.
 */
#include "game/gameplay/Bouncer.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Ball2D.h"

namespace VornGames {

void Bouncer::Awake() {
    auto* picture = GetGameObject().GetComponent<engine::SpriteRenderer>();
    // A picture of some other shape is left as it is.
    if (picture && (picture->GetShape() == engine::SpriteShape::Box || picture->GetShape() == engine::SpriteShape::RoundedBox))
        picture->SetShape(engine::SpriteShape::Spring);
}

void Bouncer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Ball2D* ball = collision.GetGameObject().GetComponent<Ball2D>();
    if (!ball) return;
    engine::Rigidbody2D& rb = ball->Rb();
    // The impulse adds to whatever velocity is there, so the arrival speed has to be cleared
    // first.
    rb.SetVelocity({0.0f, 0.0f});
    const engine::Vec3 up = GetTransform().Up();
    rb.AddImpulse(engine::Vec2{up.x, up.y} * forceMagnitude);
}

}  // namespace VornGames
