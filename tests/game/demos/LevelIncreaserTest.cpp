// A tap adds 5 to the demo's level resource, and only the frame of the press counts.

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "game/demos/LevelIncreaser.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using brimtest::SaveFolder;
using engine::TouchEvent;
using engine::TouchPhase;

TEST_F(SaveFolder, EachTapAddsFiveAndIsSaved) {
    {
        auto run = NewRun();
        auto& input = run->AddSubsystem<engine::Input>();
        // Two taps: held for a few frames each, so a held button must not count again.
        input.UseSource<engine::ScriptedTouchSource>(engine::TouchTimeline({
            TouchEvent{0, 0, TouchPhase::Began, {540.0f, 900.0f}},
            TouchEvent{1, 0, TouchPhase::Stationary, {540.0f, 900.0f}},
            TouchEvent{3, 0, TouchPhase::Ended, {540.0f, 900.0f}},
            TouchEvent{6, 0, TouchPhase::Began, {100.0f, 100.0f}},
            TouchEvent{8, 0, TouchPhase::Ended, {100.0f, 100.0f}},
        }));
        auto level = Load<Resource>(*run, "Level", "Resource", {{"maximum", 12}});
        run->GetTypes().RegisterComponent<LevelIncreaser>("LevelIncreaser");
        auto& object = run->CreateObject("Increaser");
        auto& increaser = object.AddComponent<LevelIncreaser>();
        // As the scene file sets it.
        const auto* type = run->GetTypes().FindComponent("LevelIncreaser");
        brimtest::AssetsOnly context{level};
        type->fields.at(0).read(increaser, "Level", context);

        run->RunFrames(5);
        EXPECT_EQ(level->GetAmount(), 5);
        run->RunFrames(5);
        EXPECT_EQ(level->GetAmount(), 10);
    }
    auto run = NewRun();
    EXPECT_EQ(Load<Resource>(*run, "Level", "Resource")->GetAmount(), 10);
}

}  // namespace
