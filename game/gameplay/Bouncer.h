#pragma once
// A pad that stops a ball and kicks it along the pad's up axis, so the ball
// leaves with the same speed however it arrived. Its box picture is drawn as
// what it is, a spring pad.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

class Bouncer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Bouncer>& t) { t.Field("forceMagnitude", &Bouncer::forceMagnitude); }

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    float forceMagnitude = 0.0f;  // size of the kick impulse
};

}  // namespace VornGames
