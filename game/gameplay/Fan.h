#pragma once
// A fan: a box of moving air that pushes every ball whose centre is inside it
// along the fan's up axis with a set force, in each physics step the ball stays
// in the box, and not at all once it leaves. The fan's object sits at the middle
// of its mouth; the box reaches `size.y` along its up axis and is `size.x` wide.
//
// It is on or off. A timer (both durations above 0) flips it after each period;
// with `button` set, a press on its housing (a collider of the object on the
// "Draggable" layer) flips it too. Each flip, by the timer or a press, starts
// the next on or off period from its beginning. A box collider on the object is
// made the housing, so the housing is solid exactly where it is drawn.
//
// Drawn by code: the faint box of its reach, a housing with a grille behind the
// mouth, and air lines streaming along the box while it runs; a switchable fan
// shows a knob, green while on and red while off.

#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponent.h"
#include "game/input/IClickable.h"

#include <vector>

namespace VornGames {

class Ball2D;

class Fan : public engine::RenderComponent, public IClickable {
public:
    static constexpr float kMaxForce = 60.0f;     // above this a ball leaves faster than a step can follow

    static void Reflect(engine::TypeBuilder<Fan>& t) {
        t.Field("size", &Fan::size)
            .Positive()
            .Field("force", &Fan::force)
            .Field("startsOn", &Fan::startsOn)
            .Field("onDuration", &Fan::onDuration)
            .NotNegative()
            .Field("offDuration", &Fan::offDuration)
            .NotNegative()
            .Field("button", &Fan::button)
            .Field("sortingOrder", &Fan::sortingOrder)
            .SceneCheck(&Fan::CheckScene);
        t.Action("Switch", &Fan::Switch);
    }

    [[nodiscard]] bool IsOn() const { return on_; }
    [[nodiscard]] engine::Vec2 Size() const { return size; }
    // Whether a world point lies in the box the air fills.
    [[nodiscard]] bool Covers(engine::Vec2 worldPoint) const;
    // The box's four world corners (mouth left, mouth right, far right, far left).
    [[nodiscard]] std::vector<engine::Vec2> ZoneCorners() const;
    // The housing's four world corners, behind the mouth.
    [[nodiscard]] std::vector<engine::Vec2> HousingCorners() const;

    // Flips the fan on or off and starts the next timer period.
    void Switch();

    void CheckScene(engine::SceneIssues& issues) const;

    void Awake() override;
    void FixedUpdate() override;
    void Draw(engine::DrawContext& ctx) override;

private:
    void OnFirstScreenTouch(engine::Vec3 /*mouseWorldPosition*/) override;
    void OnFirstScreenTouchOngoing(engine::Vec3 /*mouseWorldPosition*/) override {}
    void Push();  // this step's force on every ball inside
    [[nodiscard]] bool HasTimer() const { return onDuration > 0.0f && offDuration > 0.0f; }
    [[nodiscard]] int PeriodSteps() const;
    [[nodiscard]] std::vector<engine::Vec2> LocalBoxCorners(float bottom, float top, float halfWidth) const;

    engine::Vec2 size{1.0f, 3.0f};  // world units: width across the mouth, reach along the up axis
    float force = 0.0f;             // newtons on each ball inside, along the up axis
    bool startsOn = true;
    float onDuration = 0.0f;   // seconds on, then `offDuration` seconds off; both above 0 for a timer
    float offDuration = 0.0f;
    bool button = false;       // a press on the housing flips the fan

    bool on_ = true;
    int stepsInPeriod_ = 0;    // physics steps since the last flip
    std::vector<Ball2D*> balls_;  // scratch for each step's find, kept so a step allocates nothing
};

}  // namespace VornGames
