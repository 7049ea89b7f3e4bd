/*
 * Checks how a camera maps between screen pixels and world units, and which camera counts as the
 * main one. The mapping tests convert points both ways on a 1080 by 2340 screen, with the origin
 * at the bottom left and z as depth in front of the camera. The selection tests add, switch off
 * and destroy cameras, and ask Camera::Main after each change, sometimes within the same frame.
 */
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The default tag makes the camera a candidate for main; tests that need an ordinary camera pass
// "Untagged".
Camera& MakeCamera(Engine& e, const char* name, Vec3 position, const char* tag = "MainCamera") {
    GameObject& o = e.CreateObject(name);
    o.SetTag(tag);
    o.GetTransform().SetPosition(position);
    return o.AddComponent<Camera>();
}

TEST(Camera, ScreenAndWorldAgreeAtTheGameScale) {
    Engine e;
    Camera& cam = MakeCamera(e, "Cam", {2.0f, 1.0f, -10.0f});
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 117.0f) << "2340 pixels over a view 20 units tall";

    struct Case {
        Vec3 screen;
        Vec3 world;
    };
    // The view is 20 units tall, so its bottom edge is 1170 / 117 = 10 units below the camera: 1 -
    // 10 = -9. Sideways, 540 / 117 is about 4.6 units from the centre to either edge.
    const Case cases[] = {
        {{540.0f, 1170.0f, 0.0f}, {2.0f, 1.0f, -10.0f}},              // centre: the camera's own x, y
        {{540.0f, 1170.0f, 10.0f}, {2.0f, 1.0f, 0.0f}},               // depth 10 in front reaches z = 0
        {{0.0f, 0.0f, 10.0f}, {2.0f - 540.0f / 117.0f, -9.0f, 0.0f}}, // bottom-left corner
        {{1080.0f, 2340.0f, 10.0f}, {2.0f + 540.0f / 117.0f, 11.0f, 0.0f}},
        {{657.0f, 1287.0f, 10.0f}, {3.0f, 2.0f, 0.0f}},               // 117 pixels is one unit
    };
    for (const Case& c : cases) {
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
        // The tolerance is wider here because one unit is 117 pixels: an error of 0.0001 units
        // already shows as about 0.01 pixels.
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST(Camera, SizeAndRotationChangeTheMapping) {
    Engine e;
    Camera& cam = MakeCamera(e, "Cam", {0.0f, 0.0f, -10.0f});
    cam.SetOrthographicSize(5.0f);
    // Half the size doubles the scale to 234 pixels a unit, so 234 pixels right of the centre is
    // one unit.
    ExpectNear(cam.ScreenToWorldPoint({540.0f + 234.0f, 1170.0f, 10.0f}), {1.0f, 0.0f, 0.0f});

    cam.SetOrthographicSize(10.0f);
    cam.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    // Turned a quarter left, the screen's right points along world +y.
    ExpectNear(cam.ScreenToWorldPoint({540.0f + 117.0f, 1170.0f, 10.0f}), {0.0f, 1.0f, 0.0f});
    ExpectNear(cam.WorldToScreenPoint({0.0f, 1.0f, 0.0f}), {657.0f, 1170.0f, 10.0f}, 1e-2f);

    cam.SetOrthographicSize(0.0f);  // a broken size must not divide by zero
    EXPECT_TRUE(std::isfinite(cam.ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x));
}

TEST(Camera, ScreenRayStartsOnTheCameraPlaneAndLooksAlongZ) {
    Engine e;
    Camera& cam = MakeCamera(e, "Cam", {0.0f, 0.0f, -10.0f});
    // 657 is 540 + 117, one unit right of the centre. Depth 0 puts the origin on the camera's own
    // plane at z = -10.
    const Ray ray = cam.ScreenPointToRay({657.0f, 1170.0f, 0.0f});
    ExpectNear(ray.origin, {1.0f, 0.0f, -10.0f});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
    ExpectNear(ray.GetPoint(10.0f), {1.0f, 0.0f, 0.0f});
}

TEST(Camera, MainIsTheFirstTaggedActiveCameraElseTheFirstCamera) {
    Engine e;
    e.AddSubsystem<Renderer>();
    EXPECT_EQ(Camera::Main(e), nullptr);

    Camera& plain = MakeCamera(e, "Plain", {}, "Untagged");
    EXPECT_EQ(Camera::Main(e), &plain) << "no tagged camera: the first one";

    Camera& tagged = MakeCamera(e, "Tagged", {});
    // The newly tagged camera is only expected to take over after a frame. Losing a camera is
    // stricter: the checks after SetActive(false) and Destroy below run no frame first.
    e.RunFrame();
    EXPECT_EQ(Camera::Main(e), &tagged);

    tagged.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(e), &plain) << "the cache notices a camera switched off";

    tagged.GetGameObject().SetActive(true);
    e.Destroy(plain.GetGameObject());
    e.RunFrame();
    EXPECT_EQ(Camera::Main(e), &tagged);
    // A newer camera without the tag must not displace the tagged one.
    Camera& spare = MakeCamera(e, "Spare", {}, "Untagged");
    e.RunFrame();
    EXPECT_EQ(Camera::Main(e), &tagged);
    e.Destroy(tagged.GetGameObject());
    EXPECT_EQ(Camera::Main(e), &spare) << "one waiting for destruction is passed over within the frame";
    e.Destroy(spare.GetGameObject());
    e.RunFrame();
    EXPECT_EQ(Camera::Main(e), nullptr) << "a destroyed camera is never handed out";
}

TEST(Camera, EachEngineHasItsOwnMainCamera) {
    Engine a;
    a.AddSubsystem<Renderer>();
    Camera& first = MakeCamera(a, "A", {});
    EXPECT_EQ(Camera::Main(a), &first);
    Engine b;
    b.AddSubsystem<Renderer>();
    EXPECT_EQ(Camera::Main(b), nullptr);
    Camera& second = MakeCamera(b, "B", {});
    EXPECT_EQ(Camera::Main(b), &second);
    // The first engine is asked again after the second has found its own camera, so a remembered
    // result shared between engines would show up here.
    EXPECT_EQ(Camera::Main(a), &first);
}

}  // namespace
