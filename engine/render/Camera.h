#pragma once
// The orthographic camera the game is seen through. Screen points are logical
// pixels of the 1080 x 2340 portrait screen, origin bottom left, y up; a screen
// point's z is its distance in front of the camera along the view direction.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Affine2.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& t) {
        t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
    }

    // The first active camera tagged "MainCamera", else the first active camera
    // in creation order; nullptr when there is none. Cached per engine and frame
    // when the engine has a Renderer.
    [[nodiscard]] static Camera* Main(Engine& engine);

    [[nodiscard]] float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    [[nodiscard]] Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }

    // Logical screen pixels per world unit: 117 at the default half-height of 10.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    // From the camera plane through the screen point, along the view direction (+z unrotated).
    [[nodiscard]] Ray ScreenPointToRay(Vec3 screen) const;
    // World x, y to screen pixels, for drawing.
    [[nodiscard]] Affine2 WorldToScreen() const;

private:
    float orthographicSize = 10.0f;            // half of the visible height, world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
