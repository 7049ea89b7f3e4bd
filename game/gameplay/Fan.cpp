#include "game/gameplay/Fan.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/framework/ConstantContainer.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/FanPicture.h"

#include <cmath>
#include <fmt/format.h>

namespace VornGames {

void Fan::CheckScene(engine::SceneIssues& issues) const {
    if (!(force > 0.0f))
        issues.Error("force", fmt::format("a fan of force {:g} pushes nothing: give it more than 0 (turn the fan to "
                                          "blow the other way)", force));
    else if (force > kMaxForce)
        issues.Error("force", fmt::format("a force of {:g} throws a ball out faster than the physics follows: "
                                          "give it at most {:g}", force, kMaxForce));
    if ((onDuration > 0.0f) != (offDuration > 0.0f))
        issues.Error(onDuration > 0.0f ? "offDuration" : "onDuration",
                     fmt::format("a timer needs both periods: onDuration {:g} and offDuration {:g} (give both more "
                                 "than 0, or both 0 for no timer)", onDuration, offDuration));
    if (!startsOn && !button && !HasTimer())
        issues.Error("startsOn", "the fan starts off and nothing switches it on: give it a timer or a button");
    if (!button) return;
    const engine::GameObject& object = GetGameObject();
    const int draggable = GetEngine().GetLayers().NameToLayer(ConstantContainer::LayerNames::DRAGGABLE);
    if (object.GetLayer() != draggable || !object.GetComponent<engine::Collider2D>())
        issues.Error("button", "a fan switched by a press needs a collider of its own on the \"Draggable\" layer "
                               "(its housing), or no finger can press it");
}

// The housing is solid where it is drawn: a box collider on the fan's object
// takes the housing's size and place, whatever the file gave it.
void Fan::Awake() {
    on_ = startsOn;
    stepsInPeriod_ = 0;
    if (auto* housing = GetGameObject().GetComponent<engine::BoxCollider2D>()) {
        housing->SetSize({size.x + 2.0f * FanPicture::kHousingOverhang, FanPicture::kHousingDepth});
        housing->SetOffset({0.0f, -0.5f * FanPicture::kHousingDepth});
    }
}

int Fan::PeriodSteps() const {
    const float seconds = on_ ? onDuration : offDuration;
    return std::max(1, static_cast<int>(std::lround(seconds / engine::Physics2D::kStep)));
}

// A ball held still by the air falls asleep; it must fall when the air stops
// (and rise when it starts), so every ball in the box is woken.
void Fan::Switch() {
    on_ = !on_;
    stepsInPeriod_ = 0;
    GetEngine().FindObjectsOfType(balls_);
    for (Ball2D* ball : balls_)
        if (Covers(ball->Rb().GetPosition())) ball->Rb().WakeUp();
}

void Fan::OnFirstScreenTouch(engine::Vec3 /*mouseWorldPosition*/) {
    if (button) Switch();
}

bool Fan::Covers(engine::Vec2 worldPoint) const {
    const engine::Vec3 local = GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, GetTransform().GetPosition().z});
    return std::fabs(local.x) <= size.x * 0.5f && local.y >= 0.0f && local.y <= size.y;
}

// The timer counts whole steps, so a period of 0.5 s is the next 25 steps in
// every run; the flip comes at the end of a period's last step.
void Fan::FixedUpdate() {
    if (on_) Push();
    if (HasTimer() && ++stepsInPeriod_ >= PeriodSteps()) Switch();
}

void Fan::Push() {
    const engine::Vec3 up = GetTransform().Up();
    const engine::Vec2 push{up.x * force, up.y * force};
    GetEngine().FindObjectsOfType(balls_);
    for (Ball2D* ball : balls_) {
        if (ball->GetGameObject().IsDestroyPending()) continue;
        const auto* collider = ball->GetComponent<engine::Collider2D>();
        if (collider && !collider->IsEnabled()) continue;  // shrunk away inside a teleporter
        engine::Rigidbody2D& rb = ball->Rb();
        if (Covers(rb.GetPosition())) rb.AddForce(push);
    }
}

std::vector<engine::Vec2> Fan::LocalBoxCorners(float bottom, float top, float halfWidth) const {
    return {{-halfWidth, bottom}, {halfWidth, bottom}, {halfWidth, top}, {-halfWidth, top}};
}

static std::vector<engine::Vec2> ToWorld(const engine::Transform& t, std::vector<engine::Vec2> points) {
    for (engine::Vec2& p : points) {
        const engine::Vec3 w = t.TransformPoint({p.x, p.y, 0.0f});
        p = {w.x, w.y};
    }
    return points;
}

std::vector<engine::Vec2> Fan::ZoneCorners() const {
    return ToWorld(GetTransform(), LocalBoxCorners(0.0f, size.y, size.x * 0.5f));
}

std::vector<engine::Vec2> Fan::HousingCorners() const {
    return ToWorld(GetTransform(), LocalBoxCorners(-FanPicture::kHousingDepth, 0.0f, size.x * 0.5f + FanPicture::kHousingOverhang));
}

void Fan::Draw(engine::DrawContext& ctx) {
    FanPicture picture;
    picture.size = size;
    picture.on = on_;
    picture.button = button;
    picture.force = force;
    picture.time = static_cast<float>(GetEngine().GetTime().time);
    picture.Paint(ctx.list, ctx.worldToScreen * engine::Affine2::LocalToWorld(GetTransform()));
}

}  // namespace VornGames
