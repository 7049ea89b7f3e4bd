// Scene checks: a component type checks the scene it is in during the scene
// check, where no hook runs, and reports errors and warnings by its own field.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "tests/engine/data/TempAssets.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

class Token : public engine::Component {};

// A goal of `stars` tokens, which the scene must hold enough of to be reachable.
class Goal : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Goal>& t) { t.Field("stars", &Goal::stars).SceneCheck(&Goal::CheckScene); }
    void Awake() override { ++awakes; }
    void CheckScene(engine::SceneIssues& issues) const {
        int tokens = 0;
        for (const auto& object : GetGameObject().GetScene().Objects())
            if (object->GetComponent<Token>()) ++tokens;
        if (stars > tokens) issues.Error("stars", fmt::format("{} stars can never be reached with {} tokens", stars, tokens));
        if (stars == 0) issues.Warn("stars", "a goal of 0 stars is always met");
    }
    static inline int awakes = 0;
    int stars = 1;
};

// Takes the goal's fields and its check.
class TimedGoal : public Goal {
public:
    static void Reflect(engine::TypeBuilder<TimedGoal>& t) { t.Inherit<Goal>().Field("seconds", &TimedGoal::seconds); }
    float seconds = 0.0f;
};

// The check of the scenes `scenes` (file name to text), listed in build.json.
engine::data::CheckReport Check(const std::map<std::string, std::string>& scenes) {
    TempAssets assets;
    std::filesystem::remove_all(assets.Folder());  // only these scenes: the fixture's need other types
    std::string list;
    for (const auto& [name, text] : scenes) {
        assets.Write("scenes/" + name, text);
        list += (list.empty() ? "\"scenes/" : ", \"scenes/") + name + "\"";
    }
    assets.Write("build.json", "{\"scenes\": [" + list + "]}");
    engine::Engine engine;
    engine.GetTypes().RegisterComponent<Token>("Token");
    engine.GetTypes().RegisterComponent<Goal>("Goal");
    engine.GetTypes().RegisterComponent<TimedGoal>("TimedGoal");
    return engine::data::CheckScenes(engine, assets.Folder());
}

const std::string kTwoTokens = R"({"name": "Pile", "children": [
    {"name": "T1", "active": false, "components": [{"type": "Token"}]}, {"name": "T2", "components": [{"type": "Token"}]}]})";

TEST(SceneChecks, ErrorsAndWarningsAreOneLineEachByTheComponentsField) {
    Goal::awakes = 0;
    const engine::data::CheckReport report = Check({
        {"a.json", R"({"objects": [)" + kTwoTokens + R"(, {"name": "Cup", "components": [{"type": "Goal", "stars": 3}]}]})"},
        {"b.json", R"({"objects": [)" + kTwoTokens + R"(, {"name": "Cup", "components": [{"type": "Goal", "stars": 2}]}]})"},
        {"c.json", R"({"objects": [{"name": "Clock", "components": [{"type": "TimedGoal", "stars": 1}, {"type": "Goal", "stars": 0}]}]})"},
    });
    EXPECT_EQ(report.errors, (std::vector<std::string>{
                                 R"(assets/scenes/a.json: "Cup" field "Goal.stars": 3 stars can never be reached with 2 tokens)",
                                 R"(assets/scenes/c.json: "Clock" field "TimedGoal.stars": 1 stars can never be reached with 0 tokens)",
                             }));
    EXPECT_EQ(report.warnings,
              (std::vector<std::string>{R"(assets/scenes/c.json: "Clock" field "Goal.stars": a goal of 0 stars is always met)"}));
    EXPECT_EQ(Goal::awakes, 0) << "the check runs no hooks";
}

TEST(SceneChecks, AFileThatDoesNotLoadIsNotCheckedFurther) {
    const engine::data::CheckReport report = Check({
        {"a.json", R"({"objects": [{"name": "Cup", "components": [{"type": "Goal", "stars": 3, "colour": 1}]}]})"},
    });
    ASSERT_EQ(report.ErrorCount(), 1);
    EXPECT_NE(report.errors[0].find("field \"Goal.colour\": unknown field"), std::string::npos) << report.errors[0];
}

}  // namespace
}  // namespace datatest
