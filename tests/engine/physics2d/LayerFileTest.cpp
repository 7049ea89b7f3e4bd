// assets/layers.json has one reader: the table the data loader reads is the one
// the scene loader names layers by and the physics collides layers by.

#include "PhysicsWorld.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "tests/engine/data/TempAssets.h"

using namespace engine;

namespace {

TEST(LayerFile, TheLoadersTableIsThePhysicsTable) {
    datatest::TempAssets assets;
    assets.Write("layers.json", R"({"layers": {"0": "Default", "6": "Glass", "7": "Marble"},
                                   "ignoredCollisions": [["Glass", "Marble"]]})");
    Engine e;
    RegisterPhysics2DTypes(e.GetTypes());
    Physics2D& physics = e.AddSubsystem<Physics2D>(e);  // made before the file is read, as the program does
    data::DataLoader& loader = data::InstallLoaders(e, assets.Folder());
    EXPECT_EQ(&physics.GetLayers(), &loader.Layers());
    EXPECT_EQ(physics.GetLayers().NameToLayer("Marble"), 7);
    EXPECT_EQ(physics.GetLayers().NameToLayer("UI"), -1) << "the file names the layers, not the built-in table";

    // A marble on the Marble layer falls through a glass pane; one on Default lands on it.
    assets.Write("scenes/panes.json", R"({"objects": [
        {"name": "Pane", "layer": "Glass", "components": [{"type": "BoxCollider2D", "size": [4, 0.2]}]},
        {"name": "Marble", "layer": 7, "position": [-1, 1], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.2}]},
        {"name": "Pebble", "position": [1, 1], "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.2}]}
    ]})");
    ASSERT_TRUE(e.LoadSceneNow(loader.SceneFile("scenes/panes.json")));
    for (int frame = 0; frame < 90; ++frame) e.RunFrame();
    EXPECT_LT(e.Find("Marble")->GetTransform().GetPosition().y, -1.0f);
    EXPECT_GT(e.Find("Pebble")->GetTransform().GetPosition().y, 0.0f);
}

TEST(LayerFile, ABadFileStopsTheInstallAndKeepsTheTable) {
    datatest::TempAssets assets;
    assets.Write("layers.json", R"({"layers": {"6": "Glass"}, "ignoredCollisions": [["Glass", "Sand"]]})");
    Engine e;
    Physics2D& physics = e.AddSubsystem<Physics2D>(e);
    try {
        data::InstallLoaders(e, assets.Folder());
        ADD_FAILURE() << "installed";
    } catch (const LoadError& error) {
        EXPECT_STREQ(error.what(), R"(assets/layers.json: field "ignoredCollisions[0]": no layer is named "Sand")");
    }
    EXPECT_EQ(physics.GetLayers().NameToLayer("Glass"), -1);
    EXPECT_EQ(physics.GetLayers().NameToLayer("Ignore Raycast"), 2);
}

}  // namespace
