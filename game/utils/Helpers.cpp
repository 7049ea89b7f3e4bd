/*
 * Turns pointer and canvas screen points into world points through the engine's main camera, and
 * draws random colours. Without a camera the pointer and canvas conversions return zeros, so a
 * caller cannot tell that case from a real hit at the origin. The class keeps no state: camera,
 * input and random source are read from the engine on each call.
 */
#include "game/utils/Helpers.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace VornGames::Utils {

engine::Camera* Helpers::MainCamera(engine::Engine& engine) { return engine::Camera::Main(engine); }

engine::Vec3 Helpers::GetMouseWorldPosition(engine::Engine& engine) {
    engine::Camera* camera = MainCamera(engine);
    if (!camera) return {};
    engine::Vec3 screen = engine::Input::Of(engine).MousePosition();
    // The z handed to ScreenToWorldPoint is the distance in front of the camera: a camera at z =
    // -10 gives 10, which reaches z = 0.
    screen.z = -camera->GetTransform().GetPosition().z;
    return camera->ScreenToWorldPoint(screen);
}

engine::Vec3 Helpers::GetMouseWorldPositionNoDepth(engine::Engine& engine) {
    engine::Camera* camera = MainCamera(engine);
    if (!camera) return {};
    const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Input::Of(engine).MousePosition());
    engine::log::Infof("({:.2f}, {:.2f}, {:.2f})", world.x, world.y, world.z);
    return {world.x, world.y, 0.0f};
}

// The ray through the element's screen point meets the element's plane (its
// forward axis through its world position); a ray along that plane never does.
engine::Vec2 Helpers::GetWorldPositionOfCanvasElement(engine::RectTransform& element) {
    const engine::Camera* camera = engine::Camera::Main(element.GetEngine());
    if (!camera) return {};
    const engine::Vec3 onScreen = element.GetPosition();
    const engine::Ray ray = camera->ScreenPointToRay({onScreen.x, onScreen.y, 0.0f});
    const engine::Vec3 normal = element.GetRotation() * engine::Vec3{0.0f, 0.0f, 1.0f};
    const float facing = engine::Vec3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return {};
    // The normal stands above and below the division, so its sign cancels and an element facing
    // either way gives the same point. With the origin at z = -10, a direction of +z and the
    // element at z = 5, along is 15 / 1 = 15.
    const float along = engine::Vec3::Dot(onScreen - ray.origin, normal) / facing;
    const engine::Vec3 world = ray.origin + ray.direction * along;
    return {world.x, world.y};
}

engine::Color Helpers::GenerateRandomColor(engine::Engine& engine) {
    engine::Random& random = engine.GetRandom();
    const float r = random.Value();
    const float g = random.Value();
    const float b = random.Value();
    return {r, g, b, 1.0f};
}

}  // namespace VornGames::Utils
