// A scene file built whole: every field value and reference set before any
// creation hook runs, objects in file order, templates placed as copies.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using engine::Color;
using engine::Transform;
using engine::Vec3;

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(engine);
        loader = &engine::data::InstallLoaders(engine, FixtureAssets());
        AwakeLog().clear();
        StartLog().clear();
    }
    GameObject& At(std::string_view path) const {
        GameObject* o = engine.GetActiveScene().FindByPath(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    Probe& ProbeAt(std::string_view path) const { return *At(path).GetComponent<Probe>(); }

    engine::Engine engine;
    engine::data::DataLoader* loader = nullptr;
};

TEST_F(SceneLoadTest, FieldsAndReferencesResolve) {
    engine::LogCapture log;
    engine.LoadSceneNow(1);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Lines().front().text;
    ASSERT_EQ(engine.GetActiveScene().GetName(), "full");

    const Probe& early = ProbeAt("Early");
    EXPECT_EQ(early.label, "early");
    EXPECT_EQ(early.liquid, Liquid::Lava);
    EXPECT_EQ(early.count, 3);
    EXPECT_FLOAT_EQ(early.speed, 2.5f);
    EXPECT_EQ(early.offset, (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(early.tint.r, 1.0f);
    EXPECT_NEAR(early.tint.a, 128.0f / 255.0f, 1e-6f);

    // Objects and components by path, in lists and nested structs, forward too.
    GameObject& inner = At("Group/Inner");
    EXPECT_EQ(early.target.Get(), &inner);
    EXPECT_EQ(early.peer.Get(), inner.GetComponent<Probe>());
    ASSERT_EQ(early.targets.size(), 4u);
    EXPECT_EQ(early.targets[0].Get(), &At("Group"));
    EXPECT_EQ(early.targets[1].Get(), &inner);
    EXPECT_FALSE(early.targets[2]);
    ASSERT_EQ(early.thresholds.size(), 2u);
    EXPECT_EQ(early.thresholds[0].marker.Get(), &At("Late"));
    EXPECT_EQ(early.thresholds[1].count, 5);
    EXPECT_FLOAT_EQ(early.thresholds[1].time, 1.5f);

    // Template roots stay templates; a data asset is the shared instance.
    GameObject& cup = engine.LoadTemplate("Cup");
    EXPECT_EQ(early.prefab.Get(), &cup);
    EXPECT_EQ(early.targets[3].Get(), &cup);
    EXPECT_TRUE(cup.IsTemplate());
    ASSERT_TRUE(early.palette);
    EXPECT_EQ(early.palette, engine.LoadAsset<Palette>("Warm"));
    EXPECT_EQ(early.palette, ProbeAt("Group").palette);
    EXPECT_EQ(early.palette->fallback, engine.LoadAsset<Palette>("Palette"));
    EXPECT_EQ(early.palette->fallback->prefab.Get(), &engine.LoadTemplate("Dot"));
    EXPECT_EQ(early.palette->enables, 1);
}

TEST_F(SceneLoadTest, ObjectKeysSetPlacementLayerTagAndActivity) {
    engine.LoadSceneNow(1);
    GameObject& group = At("Group");
    EXPECT_EQ(group.GetTag(), "Player");
    EXPECT_EQ(group.GetLayer(), 11);
    const Transform& t = group.GetTransform();
    EXPECT_EQ(t.GetLocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(t.GetLocalRotation().ZAngle(), 90.0f, 1e-4f);
    EXPECT_EQ(t.GetLocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(At("CupB").GetTransform().GetLocalScale(), (Vec3{2, 3, 1}));

    GameObject& inner = At("Group/Inner");
    EXPECT_EQ(inner.GetLayer(), 8);
    EXPECT_FALSE(inner.IsActiveSelf());
    EXPECT_FALSE(inner.GetComponent<Probe>()->IsEnabled());
    EXPECT_EQ(engine.Find("Group/Inner"), nullptr);  // inactive objects are not found by name

    // A registered transform type becomes the object's transform, with its fields.
    auto* rect = dynamic_cast<TestRect*>(&At("Panel").GetTransform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, (engine::Vec2{100, 50}));
    EXPECT_EQ(At("Panel").Components().size(), 2u);
}

TEST_F(SceneLoadTest, CreationHooksSeeTheWholeSceneInFileOrder) {
    engine.LoadSceneNow(1);
    // Depth first in file order; the inactive Inner waits for activation.
    const std::vector<std::string> expected{"Early", "Group", "Panel", "CupA", "CupA/Count", "CupB", "CupB/Count"};
    EXPECT_EQ(AwakeLog(), expected);
    EXPECT_TRUE(ProbeAt("Early").sawLateMarker);  // LateMarker is the last object of the file

    // "First found by type" follows file order too.
    EXPECT_EQ(engine.FindObjectOfType<Probe>()->label, "early");
    const auto probes = engine.FindObjectsOfType<Probe>(true);
    std::vector<std::string> labels;
    for (const Probe* p : probes) labels.push_back(p->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"early", "group", "inner", "panel", "cup", "a-count", "cup", "count"}));
    engine.RunFrame();
    EXPECT_EQ(StartLog(), expected) << "first-frame hooks follow file order too";

    At("Group/Inner").SetActive(true);
    EXPECT_EQ(AwakeLog().back(), "Group/Inner");
}

TEST_F(SceneLoadTest, PlacedTemplatesAreCopiesWithReferencesInsideTheCopy) {
    engine.LoadSceneNow(1);
    GameObject& cupA = At("CupA");
    const Probe& rootProbe = *cupA.GetComponent<Probe>();
    EXPECT_FALSE(cupA.IsTemplate());
    EXPECT_EQ(cupA.GetTag(), "Cup");
    EXPECT_EQ(cupA.GetTransform().GetLocalPosition(), (Vec3{5, 0, 0}));
    EXPECT_EQ(rootProbe.target.Get(), &At("CupA/Count"));
    EXPECT_EQ(rootProbe.peer.Get(), &ProbeAt("CupA/Count"));
    EXPECT_EQ(rootProbe.targets[0].Get(), &cupA);  // "" is the template's root
    EXPECT_EQ(rootProbe.prefab.Get(), &cupA);      // a template naming itself: the copy
    EXPECT_EQ(ProbeAt("CupA/Count").target.Get(), &cupA);  // "." is the root too
    EXPECT_EQ(rootProbe.palette, engine.LoadAsset<Palette>("Palette"));

    // Overrides change the copy only; scene paths in them are scene paths.
    EXPECT_EQ(ProbeAt("CupA/Count").label, "a-count");
    EXPECT_EQ(ProbeAt("CupB/Count").label, "count");
    EXPECT_EQ(ProbeAt("CupB").peer.Get(), &ProbeAt("CupA/Count"));
    EXPECT_EQ(engine.LoadTemplate("Cup").GetTransform().Find("Count")->GetGameObject().GetComponent<Probe>()->label, "count");

    // Children of the placement come after the template's own.
    const Transform& cupB = At("CupB").GetTransform();
    ASSERT_EQ(cupB.ChildCount(), 2);
    EXPECT_EQ(cupB.GetChild(1).GetGameObject().GetName(), "Extra");
}

TEST_F(SceneLoadTest, TemplatesPlaceTemplatesAndResolveForwardPathsFromTheirRoot) {
    GameObject& holder = engine.LoadTemplate("Holder");
    Transform* inside = holder.GetTransform().Find("Inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->GetLocalPosition(), (Vec3{0, 2, 0}));
    const Probe& count = *inside->Find("Count")->GetGameObject().GetComponent<Probe>();
    EXPECT_EQ(count.target.Get(), &holder.GetTransform().Find("Tip")->GetGameObject());
    // The nested Cup refers to its own copy, not to the Cup template.
    EXPECT_EQ(inside->GetGameObject().GetComponent<Probe>()->prefab.Get(), &inside->GetGameObject());
    EXPECT_TRUE(holder.IsTemplate());
    EXPECT_TRUE(AwakeLog().empty());
}

}  // namespace
}  // namespace datatest
