/*
 * Turns a screen point into a ray from the main camera, casts it through the 2D and 3D worlds with
 * one layer mask and keeps the nearer hit. The input receives the result as a list of at most one
 * handle.
 */
#include "engine/press/PressQuery.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace engine {

Handle<GameObject> NearestColliderUnderScreenPoint(Engine& engine, Vec2 screenPoint) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    RaycastHit2D hit;
    const LayerMask mask = engine.GetLayers().DefaultRaycastMask();
    if (auto* world2d = engine.GetSubsystem<Physics2D>())
        hit = world2d->GetRayIntersection(ray.origin, ray.direction, Physics2D::kInfinity, mask);
    // The 3D world is asked only when a scene has made one.
    RaycastHit3D hit3;
    if (auto* world3d = engine.GetSubsystem<Physics3D>()) hit3 = world3d->Raycast(ray.origin, ray.direction, Physics3D::kInfinity, mask);
    // Both casts share one origin and direction, so their distances compare directly. On a tie the
    // 2D hit wins.
    if (hit3 && (!hit || hit3.distance < hit.distance)) return Handle<GameObject>(hit3.collider->GetGameObject());
    if (hit) return Handle<GameObject>(hit.collider->GetGameObject());
    return {};
}

void InstallPressQuery(Engine& engine, Input& input) {
    // The lambda holds the engine by reference, so the engine must outlive the installed query.
    input.SetPressQuery([&engine](Vec2 screenPoint) {
        std::vector<Handle<GameObject>> targets;
        if (Handle<GameObject> nearest = NearestColliderUnderScreenPoint(engine, screenPoint)) targets.push_back(nearest);
        return targets;
    });
}

}  // namespace engine
