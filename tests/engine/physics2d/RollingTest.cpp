// A ball on a slope never stays there: placed on it or dropped onto it, on a
// drawn line or a wall, at every angle a player draws, it rolls off the lower
// end within three seconds.

#include "PhysicsWorld.h"
#include "SurfaceGeometry.h"

#include "engine/physics2d/PhysicsMaterial2D.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

using namespace engine;
using namespace physicstest;

namespace {

enum class Surface { DrawnLine, Wall };

constexpr float kRadius = 0.2f;
constexpr float kWallThickness = 0.15f;
constexpr int kStepsAllowed = 150;  // three seconds
constexpr int kFallSteps = 100;     // time enough for the longest drop to land

struct Slope {
    Surface surface;
    float degrees;  // below the horizontal, falling to the right
    float length;
    float at;       // where the ball meets it, as a share of its length from the top
    float drop;     // height above that point the ball starts from, at rest (0: placed on it)
};

std::string Describe(const Slope& s) {
    return fmt::format("{} at {} degrees, {} long, ball at {} of it, dropped from {}",
                       s.surface == Surface::DrawnLine ? "drawn line" : "wall", s.degrees, s.length, s.at, s.drop);
}

// One slope in an engine of its own; true when the ball left it within the time.
class SlopeWorld {
public:
    explicit SlopeWorld(const Slope& s) : slope_(s) {
        engine::data::InstallLoaders(e_, BRIMFUL_ASSETS_DIR);
        e_.AddSubsystem<Physics2D>(e_);
        const float a = s.degrees * kDeg2Rad;
        down_ = {std::cos(a), -std::sin(a)};
        const Vec2 up{std::sin(a), std::cos(a)};
        const Vec2 top{-2.0f, 0.0f};
        end_ = top + down_ * s.length;
        float lift = kRadius;
        GameObject& o = e_.CreateObject("Slope");
        if (s.surface == Surface::DrawnLine) {
            auto& edge = o.AddComponent<EdgeCollider2D>();
            edge.SetPoints(DrawnPoints(top, end_));
            auto line = std::make_shared<PhysicsMaterial2D>();
            line->friction = 0.3f;  // the drawn line's material
            edge.SetSharedMaterial(line);
        } else {
            o.GetTransform().SetPositionAndRotation(top + down_ * (0.5f * s.length), Quat::Euler(0, 0, -s.degrees));
            o.AddComponent<BoxCollider2D>().SetSize({s.length, kWallThickness});
            lift += 0.5f * kWallThickness;
        }
        GameObject& ball = e_.CreateObject("Ball");
        ball.GetTransform().SetPosition(top + down_ * (s.at * s.length) + up * lift + Vec2{0.0f, s.drop});
        body_ = &ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetRadius(kRadius);
    }

    // Steps from the first touch until the ball is past the lower end (or
    // below it); more than allowed when it stays.
    int StepsToLeave() {
        auto& physics = *e_.GetSubsystem<Physics2D>();
        int touched = -1;
        for (int step = 0; step < kFallSteps + kStepsAllowed; ++step) {
            physics.Step();
            const Vec2 p = body_->GetPosition();
            if (touched < 0 && physics.Contacts().TouchingPairCount() > 0) touched = step;
            const float along = Vec2::Dot(p - end_, down_);
            if (along > kRadius || p.y < end_.y - 2.0f * kRadius) return touched < 0 ? 0 : step - touched;
            if (touched >= 0 && step - touched > kStepsAllowed) break;
        }
        return kStepsAllowed + 1;
    }
    [[nodiscard]] Vec2 BallAt() const { return body_->GetPosition(); }
    [[nodiscard]] bool BallAsleep() const { return body_->IsSleeping(); }

private:
    Slope slope_;
    Engine e_;
    Rigidbody2D* body_ = nullptr;
    Vec2 down_{}, end_{};
};

TEST(Rolling, ABallPlacedOnOrDroppedOntoASlopeOf10To80DegreesRollsOffWithinThreeSeconds) {
    int cases = 0;
    for (const Surface surface : {Surface::DrawnLine, Surface::Wall}) {
        for (float degrees = 10.0f; degrees <= 80.0f; degrees += 10.0f) {
            for (const float length : {1.5f, 4.0f, 9.0f}) {
                for (const float at : {0.1f, 0.5f, 0.9f}) {
                    // A ball rolling from rest covers (g sin a) t^2 / 3: leave out
                    // the long way down a shallow slope that takes longer than that.
                    const float way = (1.0f - at) * length;
                    if (3.0f * way / (9.81f * std::sin(degrees * kDeg2Rad)) > 2.5f * 2.5f) continue;
                    for (const float drop : {0.0f, 1.0f, 4.0f, 10.0f}) {
                        const Slope slope{surface, degrees, length, at, drop};
                        SlopeWorld world(slope);
                        const int steps = world.StepsToLeave();
                        ++cases;
                        EXPECT_LE(steps, kStepsAllowed) << Describe(slope) << ": still on it after 3 s at (" << world.BallAt().x
                                                        << ", " << world.BallAt().y << ")" << (world.BallAsleep() ? ", asleep" : "");
                    }
                }
            }
        }
    }
    EXPECT_GT(cases, 2 * 8 * 2 * 3 * 4);
}

}  // namespace
