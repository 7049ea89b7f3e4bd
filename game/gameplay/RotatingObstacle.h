#pragma once
// A solid piece that turns forever on one looping rotation tween. Its body is
// kinematic, so the turn moves it as a solid that carries and flings balls.

#include "engine/core/Component.h"
#include "engine/core/SceneIssues.h"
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
            .Field("ease", &RotatingObstacle::ease)
            .SceneCheck(&RotatingObstacle::CheckScene);
    }

    [[nodiscard]] engine::Vec3 EndValue() const { return endValue; }
    [[nodiscard]] engine::LoopType GetLoopType() const { return loopType; }

    // The turn starts from the angle as read (0..360), so a bar placed at -25
    // degrees rocking to +25 would sweep -310 degrees: a rocking bar whose turn
    // exceeds half a circle is reported.
    void CheckScene(engine::SceneIssues& issues) const;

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
