/*
 * Samples the running level with finger rays on a coarse grid and turns the result into a map of
 * drawable cells, plus the screen positions a stroke or tap can aim at. Read drives it: FingerTest
 * casts rays at cell corners and centres, the UI then strikes out cells it covers, and the helpers
 * project pins and the gravity button to pixels. Afterwards Drawable and DrawablePath answer from
 * the stored map alone, without touching the engine again. Uniform fills the same map by hand,
 * with no level behind it.
 */
#include "app/solve/LevelReach.h"

#include "engine/core/Engine.h"
#include "engine/core/LogicalScreen.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/framework/ConstantContainer.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/Bouncer.h"
#include "game/gameplay/GravityChanger.h"
#include "game/gameplay/Teleporter2D.h"
#include "game/input/BoltHandler.h"
#include "game/input/InputReader.h"
#include "game/utils/Helpers.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace app::solve {
namespace {

using engine::Vec2;

// The input reader's own test of a finger point, through the same camera ray:
// a stroke opens and goes on where the ray meets the drawing surface and no
// blocked area; a point on a pin's handle would take the pin instead, and one
// on a button (or any UI that takes presses) is the UI's.
class FingerTest {
public:
    // Camera and UI are looked up once and may be null: without a camera no point draws, without a
    // UI no point is covered.
    explicit FingerTest(engine::Engine& engine)
        : engine_(engine), camera_(VornGames::Utils::Helpers::MainCamera(engine)), ui_(engine::Ui::Find(engine)) {
        using Names = ConstantContainer::LayerNames;
        const engine::LayerTable& layers = engine.GetLayers();
        // Blocked areas share the first ray's mask, so one query finds the surface and whatever
        // forbids it.
        drawRays_ = layers.GetMask(Names::DRAW_LAYER, Names::BLOCK_RAYCAST);
        blocking_ = layers.GetMask(Names::BLOCK_RAYCAST);
        pins_ = layers.GetMask(Names::DRAGGABLE);
    }

    // Two ray queries in turn: the first must hit something and meet no blocked area, the second
    // must find no pin. Both fill hits_, so the first result has to be judged before the second
    // query replaces it.
    [[nodiscard]] bool Draws(Vec2 screen) {
        if (!camera_) return false;
        const engine::Ray ray = camera_->ScreenPointToRay({screen.x, screen.y, 0.0f});
        auto& physics = engine::Physics2D::Of(engine_);
        physics.GetRayIntersectionAll(ray.origin, ray.direction, hits_, VornGames::InputReader::kRayLength, drawRays_);
        if (hits_.empty()) return false;
        for (const engine::RaycastHit2D& hit : hits_) {
            const engine::GameObject* object = hit.gameObject.Get();
            // blocking_ holds a single layer's bit, so equality is enough. One blocked hit rejects
            // the point wherever it stands in the list, even with the drawing surface in front of
            // it.
            if (object && (engine::LayerMask{1} << object->GetLayer()) == blocking_) return false;
        }
        physics.GetRayIntersectionAll(ray.origin, ray.direction, hits_, VornGames::InputReader::kRayLength, pins_);
        return hits_.empty();
    }

    // Of each point, whether a press there is the UI's (the UI gathered once for them all).
    [[nodiscard]] std::vector<bool> OnUi(std::span<const Vec2> screen) const {
        // Results stay parallel to the input: entry i belongs to point i.
        std::vector<bool> on(screen.size(), false);
        if (!ui_) return on;
        const std::vector<engine::Graphic*> hits = ui_->RaycastEach(screen);
        for (std::size_t i = 0; i < hits.size(); ++i) on[i] = hits[i] != nullptr;
        return on;
    }

    [[nodiscard]] engine::Camera* Camera() const { return camera_; }

private:
    engine::Engine& engine_;
    engine::Camera* camera_;
    engine::Ui* ui_;
    engine::LayerMask drawRays_ = 0;
    engine::LayerMask blocking_ = 0;
    engine::LayerMask pins_ = 0;
    // Scratch list kept between calls so that thousands of tests can reuse its storage; it holds
    // nothing of meaning once Draws returns.
    std::vector<engine::RaycastHit2D> hits_;
};

Vec2 ToScreen(const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

std::vector<PinStart> ReadPins(engine::Engine& engine, const engine::Camera& camera) {
    std::vector<PinStart> pins;
    for (const VornGames::BoltHandler* pin : engine.FindObjectsOfType<VornGames::BoltHandler>()) {
        const engine::Vec3 at = pin->GetGameObject().GetTransform().GetPosition();
        const Vec2 handle = ToScreen(camera, at);
        // The ends of the travel are projected at the pin's own height and depth, and only their x
        // is kept, so the slide is treated as horizontal on screen.
        pins.push_back({handle, ToScreen(camera, {pin->MinX(), at.y, at.z}).x, ToScreen(camera, {pin->MaxX(), at.y, at.z}).x});
    }
    return pins;
}

// The centre of the level's gravity button, when it has one a tap there reaches.
bool ReadGravityButton(engine::Engine& engine, Vec2& centre) {
    const auto* changer = engine.FindObjectOfType<VornGames::GravityChanger>();
    if (!changer) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&changer->GetGameObject().GetTransform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre. It is rounded to a
    // whole pixel, as 101 and 204 give 152.5 and then 153, and the rounded point is what gets
    // tested below.
    centre = {std::round((corners[0].x + corners[2].x) * 0.5f), std::round((corners[0].y + corners[2].y) * 0.5f)};
    return engine::RectTransform::RectangleContainsScreenPoint(*rect, centre);
}

}  // namespace

LevelReach LevelReach::Read(engine::Engine& engine) {
    LevelReach reach;
    // Only whole cells count; Drawable refuses anything past the last one.
    reach.columns_ = engine::kLogicalWidth / kCell;
    reach.rows_ = engine::kLogicalHeight / kCell;
    FingerTest test(engine);
    // The lattice of cell corners, each tested once; a corner on the screen's edge moves a pixel in.
    const int cornerColumns = reach.columns_ + 1;
    // Neighbouring cells share corners, so the lattice has one more column and row than the grid
    // and a corner is not cast again for each cell that touches it.
    std::vector<std::uint8_t> corners(static_cast<std::size_t>(cornerColumns * (reach.rows_ + 1)));
    for (int r = 0; r <= reach.rows_; ++r) {
        for (int c = 0; c <= reach.columns_; ++c) {
            const float x = std::clamp(static_cast<float>(c * kCell), 1.0f, engine::kLogicalWidth - 1.0f);
            const float y = std::clamp(static_cast<float>(r * kCell), 1.0f, engine::kLogicalHeight - 1.0f);
            corners[static_cast<std::size_t>(r * cornerColumns + c)] = test.Draws({x, y}) ? 1 : 0;
        }
    }
    const auto corner = [&](int c, int r) { return corners[static_cast<std::size_t>(r * cornerColumns + c)] != 0; };
    reach.drawable_.assign(static_cast<std::size_t>(reach.columns_ * reach.rows_), 0);
    std::vector<int> open;  // cells whose corners and centre draw, in order
    std::vector<Vec2> centres;
    for (int r = 0; r < reach.rows_; ++r) {
        for (int c = 0; c < reach.columns_; ++c) {
            const int index = r * reach.columns_ + c;
            // The corner lookups come first because they are cheap; the centre's ray is cast only
            // when all four corners draw.
            if (corner(c, r) && corner(c + 1, r) && corner(c, r + 1) && corner(c + 1, r + 1) && test.Draws(reach.CellCentre(index))) {
                open.push_back(index);
                centres.push_back(reach.CellCentre(index));
            }
        }
    }
    // A press on the UI is the UI's (tested at cell centres only).
    const std::vector<bool> onUi = test.OnUi(centres);
    // drawable_ and drawableCells_ are filled together so they always agree, and the list stays in
    // ascending index order.
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (onUi[i]) continue;
        reach.drawable_[static_cast<std::size_t>(open[i])] = 1;
        reach.drawableCells_.push_back(open[i]);
    }
    // Without a camera nothing can be projected: pins, balls, cups and relays stay empty and the
    // ink stays 0.
    if (engine::Camera* camera = test.Camera()) {
        reach.targets_.pins = ReadPins(engine, *camera);
        for (const VornGames::Ball2D* ball : engine.FindObjectsOfType<VornGames::Ball2D>())
            reach.balls_.push_back(ToScreen(*camera, ball->GetGameObject().GetTransform().GetPosition()));
        for (const VornGames::BallCollector* cup : engine.FindObjectsOfType<VornGames::BallCollector>())
            reach.cups_.push_back(ToScreen(*camera, cup->GetGameObject().GetTransform().GetPosition()));
        for (const VornGames::Bouncer* pad : engine.FindObjectsOfType<VornGames::Bouncer>())
            reach.relays_.push_back(ToScreen(*camera, pad->GetGameObject().GetTransform().GetPosition()));
        for (const VornGames::Teleporter2D* mouth : engine.FindObjectsOfType<VornGames::Teleporter2D>())
            reach.relays_.push_back(ToScreen(*camera, mouth->GetGameObject().GetTransform().GetPosition()));
        // The scale is measured by projecting two world points one unit apart. If they land at x
        // 500 and 600, a unit is 100 pixels and a drawing length of 5 gives 500 pixels of ink.
        const float pixelsPerUnit = ToScreen(*camera, {1.0f, 0.0f, 0.0f}).x - ToScreen(*camera, {0.0f, 0.0f, 0.0f}).x;
        if (const auto* reader = engine.FindObjectOfType<VornGames::InputReader>())
            reach.inkPixels_ = reader->MaxDrawingLength() * pixelsPerUnit;
    }
    // Outside the camera block, since the button's corners are used as screen pixels directly.
    reach.hasGravity_ = ReadGravityButton(engine, reach.targets_.gravityButton);
    return reach;
}

// Targets, balls, cups and relays stay empty, and there is no gravity button.
LevelReach LevelReach::Uniform(bool drawable, float inkPixels) {
    LevelReach reach;
    reach.columns_ = engine::kLogicalWidth / kCell;
    reach.rows_ = engine::kLogicalHeight / kCell;
    reach.drawable_.assign(static_cast<std::size_t>(reach.columns_ * reach.rows_), drawable ? 1 : 0);
    if (drawable)
        for (int i = 0; i < reach.columns_ * reach.rows_; ++i) reach.drawableCells_.push_back(i);
    reach.inkPixels_ = inkPixels;
    return reach;
}

bool LevelReach::Drawable(Vec2 p) const {
    // Tested before the cast, which truncates towards zero: x = -5 would otherwise count as column
    // 0.
    if (p.x < 0.0f || p.y < 0.0f) return false;
    const int c = static_cast<int>(p.x) / kCell;
    const int r = static_cast<int>(p.y) / kCell;
    if (c >= columns_ || r >= rows_) return false;
    // For example, (45, 30) falls in column 2, row 1, which is index columns_ + 2.
    return drawable_[static_cast<std::size_t>(r * columns_ + c)] != 0;
}

bool LevelReach::DrawablePath(Vec2 a, Vec2 b) const {
    // Every pixel of the way, and the whole pixel a finger report there rounds to.
    const float length = Vec2::Distance(a, b);
    // Rounding up keeps each step to a pixel at most: a length of 2.5 takes 3 steps. The minimum
    // of 1 avoids dividing by zero when a equals b.
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
        // The rounded point can lie in another cell: x = 39.6 is in column 1, but 40 is in column
        // 2.
        if (!Drawable(p) || !Drawable({std::round(p.x), std::round(p.y)})) return false;
    }
    return true;
}

// Undoes row * columns_ + column, so columns_ must already be set. Column 3 has its centre at x =
// 70. The index is not range checked.
Vec2 LevelReach::CellCentre(int index) const {
    const int c = index % columns_;
    const int r = index / columns_;
    return {static_cast<float>(c * kCell + kCell / 2), static_cast<float>(r * kCell + kCell / 2)};
}

}  // namespace app::solve
