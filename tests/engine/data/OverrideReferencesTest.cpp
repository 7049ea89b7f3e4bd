// References read by a component's own fields and then set again by an
// override: the override's value wins and every reference in it points at the
// object it names (a second read once left the first read's references to be
// resolved into storage the second read had freed).

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

struct OverrideCase {
    const char* what;
    const char* scene;
    std::size_t targets;     // how many entries the winning targets list has
    std::size_t thresholds;  // and the winning thresholds list
};

class OverrideReferences : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(OverrideReferences, TheOverridesValueWinsWithEveryReferenceResolved) {
    TempAssets assets;
    assets.Write("scenes/case.json", GetParam().scene);
    engine::Engine engine;
    RegisterTestTypes(engine);
    engine::data::DataLoader& loader = engine::data::InstallLoaders(engine, assets.Folder());
    std::vector<engine::SceneEntry> build;
    build.push_back(loader.SceneFile("scenes/case.json"));
    engine.SetBuildList(std::move(build));
    const engine::LogCapture log;
    ASSERT_TRUE(engine.LoadSceneNow(0)) << (log.Lines().empty() ? "" : log.Lines().back().text);

    GameObject* a = engine.Find("A");
    GameObject* placed = engine.Find("Placed");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(placed, nullptr);
    const Probe* probe = placed->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(probe->targets.size(), GetParam().targets);
    for (const auto& target : probe->targets) EXPECT_EQ(target.Get(), a);
    ASSERT_EQ(probe->thresholds.size(), GetParam().thresholds);
    for (const auto& threshold : probe->thresholds) EXPECT_EQ(threshold.marker.Get(), a);
}

INSTANTIATE_TEST_SUITE_P(FoundByFuzzing, OverrideReferences, testing::Values(
    OverrideCase{"a component of the file's own list, overridden with longer lists",
        R"({"objects": [{"name": "A"}, {"template": "Dot", "name": "Placed",
            "components": [{"type": "Probe", "targets": ["A"], "thresholds": [{"marker": "A"}]}],
            "overrides": {"": {"Probe": {"targets": ["A", "A", "A", "A", "A", "A", "A", "A", "A"],
                                         "thresholds": [{"marker": "A"}, {"marker": "A"}, {"marker": "A"}]}}}}]})",
        9, 3},
    OverrideCase{"the root overridden twice, as \"\" and as \".\"",
        R"({"objects": [{"name": "A"}, {"template": "Cup", "name": "Placed",
            "overrides": {"": {"Probe": {"targets": ["A"], "thresholds": [{"marker": "A"}]}},
                          ".": {"Probe": {"targets": ["A", "A", "A", "A", "A", "A"], "thresholds": [{"marker": "A"}, {"marker": "A"}]}}}}]})",
        6, 2},
    OverrideCase{"an override that empties the lists",
        R"({"objects": [{"name": "A"}, {"template": "Dot", "name": "Placed",
            "components": [{"type": "Probe", "targets": ["A", "A"], "thresholds": [{"marker": "A"}]}],
            "overrides": {"": {"Probe": {"targets": [], "thresholds": []}}}}]})",
        0, 0}));

}  // namespace
}  // namespace datatest
