// A scene file that is a folder or a FIFO is named for what it is, and never read.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace datatest {
namespace {

TEST(SceneFileKind, AFolderOrAFifoInPlaceOfASceneIsCalledWhatItIs) {
    for (const std::string kind : {"a folder", "a FIFO"}) {
        TempAssets assets;
        const auto path = assets.Folder() / "scenes" / "odd.json";
        std::filesystem::create_directories(path.parent_path());
        if (kind == "a folder") std::filesystem::create_directory(path);
        else ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        engine::Engine engine;
        RegisterTestTypes(engine);
        auto& loader = engine::data::InstallLoaders(engine, assets.Folder());
        engine::data::ScratchScene scene(engine, "odd");
        std::string message = "loaded";
        try {
            loader.BuildScene(scene.Get(), "scenes/odd.json");  // a blocking open would wait here for a writer
        } catch (const engine::LoadError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "assets/scenes/odd.json: is " + kind + ", not a regular file");
    }
}

}  // namespace
}  // namespace datatest
