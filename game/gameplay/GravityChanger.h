#pragma once
// The gravity button: each press negates the gravity scale of every living ball
// (the world's gravity never changes) and cross-fades the button's icon, the
// image on the object named "GravityIcon", between its on and off pictures.

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace VornGames {

class GravityChanger : public engine::Component {
public:
    enum class Gravity : std::int32_t {
        On = 0,   // balls fall with their editor gravity scale
        Off = 1,  // their gravity scales are negated
    };

    static void Reflect(engine::TypeBuilder<GravityChanger>& t) {
        t.Field("gravityRt", &GravityChanger::gravityRt)
            .Field("gravityOnSp", &GravityChanger::gravityOnSp)
            .Field("gravityOffSp", &GravityChanger::gravityOffSp);
        t.Action("ChangeGravity", &GravityChanger::ChangeGravity);
    }

    [[nodiscard]] Gravity CurrentGravity() const { return currentGravity; }

    // The button's click: flips every ball and plays the matching cross-fade.
    void ChangeGravity();
    // Shrinks the button away (0.3 s, in-bounce), then deactivates it.
    void HideGravityButton();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void RemoveFromBalls(engine::Handle<engine::Rigidbody2D> rb);
    [[nodiscard]] engine::TweenHandle BuildCrossFade(const engine::Sprite& sprite) const;

    engine::Handle<engine::RectTransform> gravityRt;
    engine::Sprite gravityOnSp;   // shown while gravity is On
    engine::Sprite gravityOffSp;  // shown while gravity is Off

    Gravity currentGravity = Gravity::On;
    engine::Handle<engine::Image> gravityButtonImage;
    std::vector<engine::Handle<engine::Rigidbody2D>> ballsRb;  // the balls that still exist
    engine::TweenHandle gOnSequence;   // On -> Off
    engine::TweenHandle gOffSequence;  // Off -> On
};

BRIM_ENUM_NAMES(GravityChanger::Gravity, "On", "Off")

}  // namespace VornGames
