// A level runs the same however it was reached, and what the player sees of
// scene changes: the frames that end in a replacement are never shown.

#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

// Counts fixed steps per frame since the level was loaded.
struct StepCounter : Component {
    std::vector<int>* steps = nullptr;
    int inFrame = 0;
    void FixedUpdate() override { ++inFrame; }
    void Update() override {
        steps->push_back(inFrame);
        inFrame = 0;
    }
};

// Remembers the active scene of every presented frame.
struct PresentLog : Subsystem {
    std::vector<std::string> shown;
    void OnPresent(Engine& e) override { shown.push_back(e.GetActiveScene().GetName()); }
};

// Scene 0 runs a few frames and moves on; scene 1 is the level.
struct FlowFixture : ::testing::Test {
    Engine e;
    std::vector<int> levelSteps;
    PresentLog& presented = e.AddSubsystem<PresentLog>();

    void MakeBuild(std::function<void(Scene&)> first) {
        e.SetBuildList({{"intro", std::move(first)},
                        {"level", [this](Scene& scene) {
                             auto& counter = e.CreateObjectIn(scene, "Counter", nullptr).AddComponent<StepCounter>();
                             counter.steps = &levelSteps;
                         }},
                        {"other", [](Scene&) {}}});
    }
};

TEST_F(FlowFixture, ALevelStepsTheSameLoadedDirectlyOrThroughTheSceneFlow) {
    MakeBuild([](Scene&) {});
    ASSERT_TRUE(e.LoadSceneNow(1));
    e.RunFrames(12);
    const std::vector<int> direct = levelSteps;

    levelSteps.clear();
    ASSERT_TRUE(e.LoadSceneNow(0));
    e.RunFrames(3);  // leaves 3 ticks of 1/300 s in the accumulator
    e.LoadScene(1);
    e.RunFrame();
    e.RunFrames(12);
    EXPECT_EQ(levelSteps, direct) << "the accumulator starts empty at every load";
    EXPECT_EQ(direct, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));
}

TEST_F(FlowFixture, ASceneThatRedirectsOnItsFirstFrameIsNeverShown) {
    MakeBuild([this](Scene& scene) {
        auto& r = e.CreateObjectIn(scene, "Redirect", nullptr).AddComponent<Recorder>();
        r.onStart = [](Recorder& self) { self.GetEngine().LoadScene(1); };
    });
    ASSERT_TRUE(e.LoadSceneNow(2));
    e.RunFrame();
    e.LoadScene(0);
    e.RunFrames(4);  // ends in the intro, its first frame ends in the level, two level frames
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
    EXPECT_EQ(presented.shown, (std::vector<std::string>{"other", "level", "level"}));
}

}  // namespace
