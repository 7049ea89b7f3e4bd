#include "game/gameplay/MovingPlatform.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace VornGames {

namespace {
constexpr float kMinLeg = 0.05f;  // world units: a shorter leg of the path is a slip of the editor's hand
const engine::Color kRail{0.85f, 0.92f, 1.0f, 0.35f};
}  // namespace

void MovingPlatform::CheckScene(engine::SceneIssues& issues) const {
    const auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>();
    if (!body || body->GetBodyType() != engine::RigidbodyType2D::Kinematic)
        issues.Error({}, "a moving platform needs a Rigidbody2D of its own with bodyType Kinematic to carry balls");
    if (!GetGameObject().GetComponentInChildren<engine::Collider2D>(true))
        issues.Error({}, "a moving platform needs a collider, or the balls fall through it");
    if (points.empty())
        issues.Error("points", "the path has no point to travel to: give at least one offset from the bar's place");
    engine::Vec2 from{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (engine::Vec2::Distance(from, points[i]) < kMinLeg)
            issues.Error("points", fmt::format("point {} ({:g}, {:g}) is less than {:g} from the one before it: "
                                               "remove it or move it", i, points[i].x, points[i].y, kMinLeg));
        from = points[i];
    }
    if (!(speed > 0.0f) || speed > kMaxSpeed)
        issues.Error("speed", fmt::format("a speed of {:g} units a second cannot carry a ball: give more than 0 "
                                          "and at most {:g}", speed, kMaxSpeed));
}

engine::Vec2 MovingPlatform::Origin() const {
    if (placed_) return origin_;
    const engine::Vec3 p = GetTransform().GetPosition();
    return {p.x, p.y};
}

std::vector<engine::Vec2> MovingPlatform::PathPoints() const {
    const engine::Vec2 o = Origin();
    std::vector<engine::Vec2> out{o};
    for (const engine::Vec2 p : points) out.push_back(o + p);
    return out;
}

void MovingPlatform::BuildPath() {
    rail_ = PathPoints();
    std::vector<engine::Vec3> corners;
    for (const engine::Vec2 p : rail_) corners.push_back({p.x, p.y, 0.0f});
    path_ = engine::VertexPath(corners, false);
}

void MovingPlatform::Awake() {
    origin_ = Origin();
    placed_ = true;
    target_ = origin_;
    steps_ = 0;
    BuildPath();
}

double MovingPlatform::RoundTrip() const {
    if (!(speed > 0.0f)) return 0.0;
    return 2.0 * (static_cast<double>(path_.GetLength()) / speed + waitAtEnds);
}

// A trip is: wait at the start, travel out, wait at the end, travel back.
engine::Vec2 MovingPlatform::PositionAt(double seconds) const {
    const double trip = RoundTrip();
    const double length = path_.GetLength();
    if (trip <= 0.0 || length <= 0.0) return Origin();
    const double t = std::fmod(seconds, trip);
    const double travel = length / speed;
    const double wait = waitAtEnds;
    double along = 0.0;
    if (t < wait) along = 0.0;
    else if (t < wait + travel) along = (t - wait) * speed;
    else if (t < 2.0 * wait + travel) along = length;
    else along = length - (t - 2.0 * wait - travel) * speed;
    const engine::Vec3 p = path_.GetPointAtDistance(static_cast<float>(along), engine::EndOfPathInstruction::Stop);
    return {p.x, p.y};
}

// Drives the body to where it is at the end of this step; a bar at rest is left
// alone, so balls resting on a waiting bar may settle.
void MovingPlatform::FixedUpdate() {
    ++steps_;
    const engine::Vec2 next = PositionAt(static_cast<double>(steps_) * engine::Physics2D::kStep);
    if (next == target_) return;
    target_ = next;
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>()) body->MovePosition(next);
}

// The rail stays where the path is while the bar moves along it.
void MovingPlatform::Draw(engine::DrawContext& ctx) {
    if (!placed_) rail_ = PathPoints();
    screen_.clear();
    for (const engine::Vec2 p : rail_) screen_.push_back(ctx.worldToScreen.Apply(p));
    const float scale = ctx.worldToScreen.MeanScale();
    ctx.list.AddPolyline(screen_, 0.06f * scale, kRail);
    for (const engine::Vec2 end : {screen_.front(), screen_.back()}) ctx.list.AddCircle(end, 0.09f * scale, kRail);
}

}  // namespace VornGames
