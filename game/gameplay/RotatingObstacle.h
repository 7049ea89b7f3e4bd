#pragma once
// A solid piece that turns forever on one looping rotation tween. Its body is
// kinematic, so the turn moves it as a solid that carries and flings balls.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace VornGames {

class RotatingObstacle : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RotatingObstacle>& t) {
        t.Field("endValue", &RotatingObstacle::endValue)
            .Field("duration", &RotatingObstacle::duration)
            .Field("loopType", &RotatingObstacle::loopType)
            .Field("ease", &RotatingObstacle::ease);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Transform> _transform;
    engine::Vec3 endValue{};  // Euler degrees, travelled in full (beyond 360 too)
    float duration = 0.0f;    // seconds of one loop
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Ease ease = engine::Ease::Linear;
};

}  // namespace VornGames
