#pragma once
// A liquid ball: a circle in the 2D world carrying one liquid. A water or
// kind-less ball that touches lava dies with it (sometimes leaving the water-boil
// effect); the ball also keeps the shrink and grow-back tweens a teleporter plays
// and announces its own destruction.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/TweenHandle.h"
#include "game/gameplay/Liquid.h"

namespace VornGames {

class Ball2D : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Ball2D>& t) {
        t.Field("chanceToPlayWaterBoilPs", &Ball2D::chanceToPlayWaterBoilPs)
            .Field("waterBoilParticlePf", &Ball2D::waterBoilParticlePf)
            .Field("LiquidType", &Ball2D::liquidType);
    }

    [[nodiscard]] Liquid LiquidType() const { return liquidType; }
    // The ball's body (found on its own object on creation).
    [[nodiscard]] engine::Rigidbody2D& Rb() const { return *rb; }
    // Shrink to nothing in 0.15 s (collider off as it starts) and grow back to the
    // first-frame scale in 0.2 s (collider on as it starts). Built paused and kept on
    // the first frame; empty before it.
    [[nodiscard]] engine::TweenHandle HaulingTweener() const { return haulingTweener; }
    [[nodiscard]] engine::TweenHandle SpawnTweener() const { return spawnTweener; }
    // Raised with the ball's own body when the ball is destroyed.
    [[nodiscard]] engine::EventSink<engine::Handle<engine::Rigidbody2D>> OnBeforeDestroyed() {
        return engine::EventSink<engine::Handle<engine::Rigidbody2D>>(onBeforeDestroyed_);
    }
    // Raised when this ball touches lava and both are about to die (the hiss of the game's sound).
    [[nodiscard]] engine::EventSink<> OnTouchedLava() { return engine::EventSink<>(onTouchedLava_); }

    // The water-boil effect from the pool, 3 units above the ball at depth -5.
    void PlayDestroyParticle();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnDestroy() override;

private:
    // Raised here only; others subscribe through the sinks above.
    engine::Event<engine::Handle<engine::Rigidbody2D>> onBeforeDestroyed_;
    engine::Event<> onTouchedLava_;
    void OnTouchWithLava(engine::GameObject& lavaBall);

    float chanceToPlayWaterBoilPs = 0.0f;                  // 0..1, chance of the effect when lava kills this ball
    engine::Handle<engine::GameObject> waterBoilParticlePf;  // template, spawned through the pool
    Liquid liquidType = Liquid::None;

    engine::Handle<engine::CircleCollider2D> circleCollider2d;
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::TweenHandle haulingTweener;
    engine::TweenHandle spawnTweener;
};

}  // namespace VornGames
