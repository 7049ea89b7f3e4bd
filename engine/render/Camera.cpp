/*
 * Picks the main camera and converts between logical pixels and world space for an orthographic
 * view. The conversions share PixelsPerUnit() and place the camera's position at the screen
 * centre. The point conversions use the camera's full rotation, while WorldToScreen() uses only
 * its z angle.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/LogicalScreen.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kHalfWidth = static_cast<float>(kLogicalWidth) * 0.5f;
constexpr float kHalfHeight = static_cast<float>(kLogicalHeight) * 0.5f;

Camera* FindMain(Engine& engine, std::vector<Camera*>& cameras) {
    engine.FindObjectsOfType(cameras);
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        if (!c->IsEnabled()) continue;
        // A tagged camera ends the search at once; an untagged one is only remembered, as a tagged
        // one may follow.
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
    Renderer* renderer = engine.GetSubsystem<Renderer>();
    if (!renderer) {
        std::vector<Camera*> cameras;
        // Without a renderer there is no cache, so each call searches again with a temporary list.
        return FindMain(engine, cameras);
    }
    return renderer->MainCameraCache().Get(engine, &FindMain);
}

float Camera::PixelsPerUnit() const {
    // A zero or negative size would divide by zero; keep a tiny positive view.
    const float halfHeight = std::max(orthographicSize, 1e-4f);
    return kHalfHeight / halfHeight;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float ppu = PixelsPerUnit();
    const Vec3 local{(screen.x - kHalfWidth) / ppu, (screen.y - kHalfHeight) / ppu, screen.z};
    const Transform& t = GetTransform();
    return t.GetPosition() + t.GetRotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    const Vec3 local = t.GetRotation().Inverse() * (world - t.GetPosition());
    const float ppu = PixelsPerUnit();
    return {local.x * ppu + kHalfWidth, local.y * ppu + kHalfHeight, local.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    Ray ray;
    // Depth is dropped so that the ray starts in the camera plane, whatever z the caller passed.
    ray.origin = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    ray.direction = (GetTransform().GetRotation() * Vec3{0.0f, 0.0f, 1.0f}).Normalized();
    return ray;
}

Affine2 Camera::WorldToScreen() const {
    const Transform& t = GetTransform();
    const float ppu = PixelsPerUnit();
    // The rightmost map applies first: move the camera to the origin, undo its turn, scale units
    // to pixels, then shift to the screen centre.
    return Affine2::Translation({kHalfWidth, kHalfHeight}) * Affine2::Scaling({ppu, ppu}) *
           Affine2::Rotation(-t.GetRotation().ZAngle()) * Affine2::Translation(-t.GetPosition().XY());
}

}  // namespace engine
