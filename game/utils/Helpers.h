#pragma once
// Camera and pointer conversions shared by the drawing code and the level
// elements. The main camera comes from the engine's own camera cache, so each
// engine has its own and a destroyed camera is looked up anew.

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class RectTransform;
}  // namespace engine

namespace VornGames::Utils {

class Helpers {
public:
    Helpers() = delete;

    // The cached main camera of `engine`, fetched first when the cache is empty
    // or its camera destroyed. nullptr only in a scene without a camera.
    [[nodiscard]] static engine::Camera* MainCamera(engine::Engine& engine);

    // The world point under the pointer on the plane z = 0 (for a camera looking along +z).
    [[nodiscard]] static engine::Vec3 GetMouseWorldPosition(engine::Engine& engine);
    // The pointer's screen point converted at depth 0 (the camera's own plane), logged
    // as an information line; its x and y with z = 0.
    [[nodiscard]] static engine::Vec3 GetMouseWorldPositionNoDepth(engine::Engine& engine);
    // A canvas element's screen point carried to the world on the element's own plane,
    // through the main camera looked up anew; (0, 0) when that cannot be done.
    [[nodiscard]] static engine::Vec2 GetWorldPositionOfCanvasElement(engine::RectTransform& element);
    // Red, green and blue drawn in that order from the engine's random source; alpha 1.
    [[nodiscard]] static engine::Color GenerateRandomColor(engine::Engine& engine);
};

}  // namespace VornGames::Utils
