#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider3D.h"
#include "engine/press/PressQuery.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes its object's name into the shared list when pressed.
struct PressLog : Component {
    std::vector<std::string>* pressed = nullptr;
    void OnMouseDown() override { pressed->push_back(GetGameObject().GetName()); }
};

// A camera looking down +z from z = -10, 117 logical pixels a world unit, the
// screen's centre on the world's origin: the engine the program builds, with
// both physics worlds.
// The game's own layer table, as the data loader would set it.
LayerTable ProjectLayers() {
    std::ifstream file(BRIMFUL_ASSETS_DIR "/layers.json");
    return LayerTable::Parse(nlohmann::json::parse(file), "layers.json");
}

class PressQueryTest : public ::testing::Test {
protected:
    PressQueryTest() {
        InstallPressQuery(e, input);
        GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cam.AddComponent<Camera>();
    }
    template <class Collider>
    Collider& Add(const char* name, Vec3 at) {
        GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<PressLog>().pressed = &pressed;
        return o.AddComponent<Collider>();
    }
    // One tap a frame at each world point, every other frame.
    void TapAt(const std::vector<Vec2>& world) {
        std::string frames;
        for (std::size_t i = 0; i < world.size(); ++i) {
            const float x = 540.0f + 117.0f * world[i].x, y = 1170.0f + 117.0f * world[i].y;
            frames += fmt::format(R"({}{{"frame": {}, "touches": [{{"id": 0, "phase": "Began", "x": {}, "y": {}}}]}},)"
                                  R"({{"frame": {}, "touches": [{{"id": 0, "phase": "Ended", "x": {}, "y": {}}}]}})",
                                  i ? "," : "", 2 * i, x, y, 2 * i + 1, x, y);
        }
        input.UseSource<ScriptedTouchSource>(TouchTimeline::Parse(fmt::format(R"({{"frames": [{}]}})", frames), "taps.json"));
        e.RunFrames(static_cast<int>(2 * world.size()));
    }

    std::vector<std::string> pressed;
    Engine e;
    Input& input = e.AddSubsystem<Input>();
    Physics2D& physics = (e.SetLayers(ProjectLayers()), e.AddSubsystem<Physics2D>(e));
    Physics3D& physics3d = e.AddSubsystem<Physics3D>(e);
};

TEST_F(PressQueryTest, TheNearestColliderOfEitherWorldAlongTheCameraRayIsPressed) {
    // At x = 0: a 3D crate whose face is nearer the camera than a 2D card.
    Add<BoxCollider2D>("Card", {0.0f, 0.0f, 0.0f});
    Add<BoxCollider3D>("Crate", {0.0f, 0.0f, -2.0f});
    // At x = 3: a 2D card in front of a 3D ball.
    Add<BoxCollider2D>("Near card", {3.0f, 0.0f, -3.0f});
    Add<SphereCollider3D>("Ball", {3.0f, 0.0f, 0.0f});
    // At x = -3: a 2D card on "Ignore Raycast" in front of another, and a 3D one behind both.
    Add<BoxCollider2D>("Glass", {-3.0f, 0.0f, -5.0f}).GetGameObject().SetLayer(physics.GetLayers().NameToLayer("Ignore Raycast"));
    Add<BoxCollider2D>("Back card", {-3.0f, 0.0f, 1.0f});
    Add<BoxCollider3D>("Back crate", {-3.0f, 0.0f, 4.0f});
    // At y = 5: only a drawn line, which has no width; at y = -5, a 3D crate alone.
    Add<EdgeCollider2D>("Line", {-1.0f, 5.0f, 0.0f});
    Add<BoxCollider3D>("Lone crate", {0.0f, -5.0f, 0.0f});
    // At x = 6: a 2D card that rides on a body.
    Add<BoxCollider2D>("Cart", {6.0f, 0.0f, 0.0f}).GetGameObject().AddComponent<Rigidbody2D>().SetGravityScale(0.0f);

    TapAt({{0.1f, 0.1f}, {3.1f, 0.1f}, {-2.9f, 0.1f}, {0.0f, 5.0f}, {0.0f, -5.0f}, {6.0f, 0.2f}, {0.0f, 8.0f}});
    EXPECT_EQ(pressed, (std::vector<std::string>{"Crate", "Near card", "Back card", "Lone crate", "Cart"}));
    EXPECT_EQ(NearestColliderUnderScreenPoint(e, {540.0f, 1170.0f})->GetName(), "Crate");
}

TEST_F(PressQueryTest, WithoutAMainCameraNothingIsPressed) {
    Add<BoxCollider2D>("Card", {0.0f, 0.0f, 0.0f});
    e.Destroy(Camera::Main(e)->GetGameObject());
    e.RunFrame();
    TapAt({{0.0f, 0.0f}});
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
