#pragma once
// A teleporter mouth: a ball that touches it is pulled onto the mouth's centre
// while it shrinks away, waits there, then appears at the exit, grows back and
// is shot out along the exit's negative x axis. Each ball in transit has its own
// routine.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace VornGames {

class Teleporter2D : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Teleporter2D>& t) {
        t.Field("haulingSphereCollider", &Teleporter2D::haulingSphereCollider)
            .Field("haulingDuration", &Teleporter2D::haulingDuration)
            .Field("delayTimeDurationToSpawn", &Teleporter2D::delayTimeDurationToSpawn)
            .Field("teleportEndTf", &Teleporter2D::teleportEndTf)
            .Field("forceMagnitude", &Teleporter2D::forceMagnitude);
    }

    // The share of the remaining way a pull step closes after `elapsed` seconds:
    // elapsed / haulingDuration clamped to 0..1, or all of it for a duration of 0 or less.
    [[nodiscard]] float PullFraction(float elapsed) const;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine StartBallHauling(engine::Handle<engine::Transform> ballTransform);

    engine::Handle<engine::CircleCollider2D> haulingSphereCollider;  // the mouth
    float haulingDuration = 0.0f;           // seconds of the pull
    float delayTimeDurationToSpawn = 0.0f;  // seconds at the centre before the exit
    engine::Handle<engine::Transform> teleportEndTf;  // the exit; launches along its -x
    float forceMagnitude = 0.0f;            // launch impulse

    float haulingDurationRaisedByOneMinus = 0.0f;
    engine::Vec2 haulingCenter{};
};

}  // namespace VornGames
