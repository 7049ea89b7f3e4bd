// A number too large for a double is refused like any other bad file: one
// line naming the file, for scenes, templates and data assets alike, and the
// scene check reports it instead of stopping.

#include "engine/core/Engine.h"
#include "engine/core/FieldError.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

// Feeds the loader numbers beyond a double's range, about 1.8e308, and checks the exact error
// text. The fixture owns an asset folder and an engine with the test types and loaders installed;
// ErrorOf turns a load into its error message so that scenes, templates and data assets are
// compared alike. The last test goes through the scene check, which returns its errors in a
// report.
class NumberOverflow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(engine);
        loader = &engine::data::InstallLoaders(engine, assets.Folder());
    }
    template <class F>
    std::string ErrorOf(F&& load) {
        // Exceptions other than LoadError pass through and fail the test.
        try {
            load();
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "loaded";
    }

    // Declared before the engine, so the folder object outlives it.
    TempAssets assets;
    engine::Engine engine;
    engine::data::DataLoader* loader = nullptr;
};

TEST_F(NumberOverflow, IsAOneLineErrorOfTheFile) {
    assets.Write({{"scenes/huge.json", R"({"objects": [{"name": "A", "position": [-1e309, 0]}]})"},
                  {"templates/Huge.json", R"({"components": [{"type": "Probe", "speed": 2e400}]})"},
                  {"data/Huge.json", R"({"type": "Palette", "colors": [[1e99999, 0, 0]]})"}});
    engine::data::ScratchScene scratch(engine, "huge");
    EXPECT_EQ(ErrorOf([&] { loader->BuildScene(scratch.Get(), "scenes/huge.json"); }),
              "assets/scenes/huge.json: number overflow parsing '-1e309'");
    // The number fails while the text is parsed, so A must not have been created.
    EXPECT_TRUE(scratch.Get().Objects().empty());
    EXPECT_EQ(ErrorOf([&] { (void)engine.LoadTemplate("Huge"); }),
              "assets/templates/Huge.json: number overflow parsing '2e400'");
    EXPECT_EQ(ErrorOf([&] { (void)engine.LoadAsset("Huge"); }),
              "assets/data/Huge.json: number overflow parsing '1e99999'");
}

TEST_F(NumberOverflow, TheSceneCheckReportsIt) {
    assets.Write("scenes/first.json", R"({"objects": [{"name": "A", "scale": 1e309}]})");
    const engine::data::CheckReport report = loader->CheckScenes();
    // Stops here on a wrong count, so errors[0] is not read from an empty list.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "assets/scenes/first.json: number overflow parsing '1e309'");
}

}  // namespace
}  // namespace datatest
