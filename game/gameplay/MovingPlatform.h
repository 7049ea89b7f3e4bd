#pragma once
// A moving platform: a kinematic bar that travels a path back and forth at a
// set speed, waiting `waitAtEnds` seconds at each end (at its start first). The
// path runs from where the bar is placed through `points`, offsets from that
// place in world units. Each physics step it drives its body to the path's next
// point with the engine's kinematic move, so the body has the velocity of the
// move and the balls on it are carried, not left behind or pushed through.
//
// The bar itself (its Rigidbody2D, set Kinematic, its collider and picture) is
// on the same object; this draws the rail of its path under it: a thin track
// with a stop at each end.

#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"
#include "engine/path/VertexPath.h"
#include "engine/render/RenderComponent.h"

#include <vector>

namespace VornGames {

class MovingPlatform : public engine::RenderComponent {
public:
    static constexpr float kMaxSpeed = 6.0f;  // units a second; faster bars throw the balls they carry

    static void Reflect(engine::TypeBuilder<MovingPlatform>& t) {
        t.Field("points", &MovingPlatform::points)
            .Field("speed", &MovingPlatform::speed)
            .Field("waitAtEnds", &MovingPlatform::waitAtEnds)
            .NotNegative()
            .Field("sortingOrder", &MovingPlatform::sortingOrder)
            .SceneCheck(&MovingPlatform::CheckScene);
    }

    // The path's world points, from where the bar was placed.
    [[nodiscard]] std::vector<engine::Vec2> PathPoints() const;
    // Where the bar is `seconds` after the level starts (world units).
    [[nodiscard]] engine::Vec2 PositionAt(double seconds) const;
    // Seconds of one trip there and back, waits included.
    [[nodiscard]] double RoundTrip() const;
    [[nodiscard]] float Speed() const { return speed; }

    void CheckScene(engine::SceneIssues& issues) const;

    void Awake() override;
    void FixedUpdate() override;
    void Draw(engine::DrawContext& ctx) override;

private:
    [[nodiscard]] engine::Vec2 Origin() const;
    void BuildPath();

    std::vector<engine::Vec2> points;  // offsets from the placed position, in order
    float speed = 1.0f;                // units a second along the path
    float waitAtEnds = 0.0f;           // seconds at rest at each end

    engine::Vec2 origin_{};  // the placed position, kept once the level runs
    bool placed_ = false;
    engine::VertexPath path_;
    std::vector<engine::Vec2> rail_;    // the path's world points, drawn each frame
    std::vector<engine::Vec2> screen_;  // scratch: the rail in screen pixels, kept between frames
    long long steps_ = 0;    // physics steps since the start: whole steps keep every run the same
    engine::Vec2 target_{};  // the last point driven to
};

}  // namespace VornGames
