/*
 * Prepares a ball's two scale tweens and ends a ball that meets lava. Start only builds the
 * tweens; they run when someone plays the handles. A lava contact goes through OnTouchWithLava,
 * which destroys both balls, and OnDestroy then announces each one with its body.
 */
#include "game/gameplay/Ball2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/utils/ExtensionMethods.h"
#include "game/utils/ObjectPoolExtensions.h"

namespace VornGames {

void Ball2D::Awake() {
    _transform = &GetTransform();
    // Rb() dereferences this handle unchecked, so the object must carry a Rigidbody2D.
    rb = GetComponent<engine::Rigidbody2D>();
    circleCollider2d = GetComponent<engine::CircleCollider2D>();
}

void Ball2D::Start() {
    engine::Transform& self = *_transform;
    const engine::Handle<engine::CircleCollider2D> collider = circleCollider2d;
    // The callbacks capture the collider's handle rather than the ball, and auto-kill is off so
    // the tween can be played repeatedly.
    haulingTweener = engine::tween::DoScale(self, 0.0f, 0.15f)
                         .OnStart([collider] {
                             if (auto* c = collider.Get()) c->SetEnabled(false);
                         })
                         .SetAutoKill(false)
                         .Pause();
    // The target scale is read now, before any shrink has run; read after one, it would be 0.
    spawnTweener = engine::tween::DoScale(self, self.GetLocalScale(), 0.2f)
                       .OnStart([collider] {
                           if (auto* c = collider.Get()) c->SetEnabled(true);
                       })
                       .SetAutoKill(false)
                       .Pause();
}

// Only the water (or kind-less) ball of a pair acts; the lava ball ignores the same contact.
void Ball2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Acid leaves here too, so acid touching lava changes nothing.
    if (liquidType == Liquid::Lava || liquidType == Liquid::Acid) return;
    engine::GameObject& other = collision.GetGameObject();
    const Ball2D* otherBall = other.GetComponent<Ball2D>();
    if (otherBall && otherBall->LiquidType() == Liquid::Lava) OnTouchWithLava(other);
}

void Ball2D::OnTouchWithLava(engine::GameObject& lavaBall) {
    // With a chance of 0.3, a draw of 0.2 plays the effect and 0.5 does not.
    const float draw = GetEngine().GetRandom().Value();
    if (chanceToPlayWaterBoilPs >= draw) PlayDestroyParticle();
    if (onTouchedLava_.HandlerCount() > 0) onTouchedLava_.Raise();
    GetEngine().Destroy(&lavaBall);
    GetEngine().Destroy(&GetGameObject());
}

void Ball2D::PlayDestroyParticle() {
    engine::GameObject* effect = waterBoilParticlePf.Get();
    if (!effect) return;
    const engine::Vec3 at = GetTransform().GetPosition();
    ObjectPoolExtensions::Spawn(*effect, Utils::ExtensionMethods::GetAxisPosition(at, std::nullopt, at.y + 3.0f, -5.0f),
                                engine::Quat{});
}

void Ball2D::OnDestroy() {
    if (onBeforeDestroyed_.HandlerCount() > 0) onBeforeDestroyed_.Raise(rb);
}

}  // namespace VornGames
