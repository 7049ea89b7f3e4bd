// Collider sizes and radii in a scene file must be above 0 (edge radii may be
// 0): Box2D asserts on a shape of no size, so the file is refused when it loads.

#include "PhysicsWorld.h"
#include "engine/data/ScratchScene.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics3d/Physics3DTypes.h"
#include "tests/engine/data/TempAssets.h"

using namespace engine;

namespace {

// Splices the component text into a scene with a single object named "Shape", writes it to a
// temporary assets folder and builds the scene from it. The text goes inside a JSON array, so
// several components separated by commas also work. Returns the LoadError text, or an empty string
// when the scene loads.
std::string ErrorOf(const std::string& component) {
    datatest::TempAssets assets;
    assets.Write("scenes/shapes.json", R"({"objects": [{"name": "Shape", "components": [)" + component + "]}]}");
    Engine e;
    // Both sets of types are registered because the cases name 2D and 3D colliders, and this has
    // to come before the scene is built from those names.
    RegisterPhysics2DTypes(e.GetTypes());
    RegisterPhysics3DTypes(e.GetTypes());
    data::DataLoader& loader = data::InstallLoaders(e, assets.Folder());
    data::ScratchScene scene(e, "shapes");
    try {
        loader.BuildScene(scene.Get(), "scenes/shapes.json");
    } catch (const LoadError& error) {
        return error.what();
    }
    return {};
}

// A size is refused if just one of its axes is zero or negative, as [1, 0] and [-1, 2] show. The
// message quotes the whole value as written.
TEST(ColliderFields, SizesAndRadiiMustBeAboveZero) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "CircleCollider2D", "radius": 0})", R"("CircleCollider2D.radius": 0 must be greater than 0)"},
        {R"({"type": "CircleCollider2D", "radius": -0.2})", R"("CircleCollider2D.radius": -0.2 must be greater than 0)"},
        {R"({"type": "BoxCollider2D", "size": [1, 0]})", R"("BoxCollider2D.size": [1,0] must be greater than 0)"},
        {R"({"type": "BoxCollider2D", "size": [-1, 2]})", R"("BoxCollider2D.size": [-1,2] must be greater than 0)"},
        {R"({"type": "BoxCollider2D", "edgeRadius": -0.1})", R"("BoxCollider2D.edgeRadius": -0.1 must not be negative)"},
        {R"({"type": "EdgeCollider2D", "edgeRadius": -1})", R"("EdgeCollider2D.edgeRadius": -1 must not be negative)"},
        {R"({"type": "BoxCollider3D", "size": [1, 1, 0]})", R"("BoxCollider3D.size": [1,1,0] must be greater than 0)"},
        {R"({"type": "SphereCollider3D", "radius": 0})", R"("SphereCollider3D.radius": 0 must be greater than 0)"},
    };
    // The part that stays the same, file and object name, is added here, so a row holds only the
    // field and its complaint.
    for (const auto& [component, field] : cases)
        EXPECT_EQ(ErrorOf(component), std::string(R"(assets/scenes/shapes.json: "Shape" field )") + field) << component;
}

TEST(ColliderFields, SmallPositiveSizesAndZeroEdgeRadiiLoad) {
    // Two components go in at once, with an edge radius of exactly 0, the lowest value its rule
    // allows.
    EXPECT_EQ(ErrorOf(R"({"type": "CircleCollider2D", "radius": 0.01}, {"type": "BoxCollider2D", "size": [0.1, 3], "edgeRadius": 0})"), "");
    EXPECT_EQ(ErrorOf(R"({"type": "EdgeCollider2D", "edgeRadius": 0})"), "");
}

}  // namespace
