/*
 * Runs the headless loop inside the test process on a small build of four scenes and compares the
 * exit status, the printed line and the stored preference. A test first programs probeSetup, then
 * calls Run, which loads the scene; building that scene creates a Probe and hands it to
 * probeSetup. The hooks set there run during the frames and at quit. The order matters: a
 * probeSetup assigned after Run would miss the scene already built.
 */
#include "tests/support/TempFolder.h"
#include "app/Runtime.h"
#include "app/StartScene.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Does what a test asks in its per-frame and quit hooks.
class Probe : public engine::Component {
public:
    std::function<void(Probe&)> onUpdate;
    std::function<void()> onQuit;
    // Calling an empty std::function throws, so a hook the test left unset is skipped.
    void Update() override { if (onUpdate) onUpdate(*this); }
    void OnApplicationQuit() override { if (onQuit) onQuit(); }
};

// A build of four empty scenes; the logo scene holds a Probe the test can program.
class HeadlessRunTest : public testing::Test {
protected:
    HeadlessRunTest() {
        std::vector<engine::SceneEntry> build;
        for (const char* name : {"logo", "loading", "level_2", "level_3"}) {
            // The builder reads probeSetup through this when the scene is built, not when the list
            // is made, so a test can replace it after the fixture is constructed. Each of the four
            // scenes gets a Probe, named after its scene.
            build.push_back({name, [this, name](engine::Scene& scene) {
                                 auto& object = engine.CreateObjectIn(scene, std::string(name) + "Probe", nullptr);
                                 probeSetup(object.AddComponent<Probe>());
                             }});
        }
        engine.SetBuildList(std::move(build));
    }

    // Takes the options by value so that headless can be forced on without changing the caller's
    // copy. Both streams are emptied first, so the text checked belongs to this run alone.
    int Run(app::Options options) {
        options.headless = true;
        out.str("");
        err.str("");
        return app::RunOn(engine, options, out, err);
    }

    int quits = 0;  // declared before the engine, whose teardown may still call hooks
    engine::Engine engine;
    std::function<void(Probe&)> probeSetup = [](Probe&) {};
    std::ostringstream out;
    std::ostringstream err;
};

// The exact line a run prints for a scene with no balls and nothing drawn; the comparison covers
// field order and number format too, such as 0.0 for ink.
std::string Line(const std::string& scene, long long frames) {
    return "{\"scene\":\"" + scene + "\",\"frames\":" + std::to_string(frames) +
           ",\"collected\":0,\"total\":0,\"stars\":0,\"restartRolled\":false,\"lines\":0,\"ink\":0.0,\"inkBudget\":0.0}\n";
}

TEST_F(HeadlessRunTest, RunsTheFramesAskedAndPrintsOneJsonLine) {
    app::Options options;
    options.frames = 5;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("logo", 5));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(engine.GetTime().frameCount, 5);
}

TEST_F(HeadlessRunTest, ZeroFramesStillReportsTheStartScene) {
    app::Options options;
    options.frames = 0;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("logo", 0));
}

TEST_F(HeadlessRunTest, SceneAtOrAboveTwoIsStoredAsTheLevelToOpen) {
    app::Options options;
    options.frames = 1;
    options.scene = 3;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("level_3", 1));
    // The fallback of -1 differs from the expected 3, so a missing key fails the test.
    EXPECT_EQ(engine.GetPrefs().GetInt(app::kScenePreference, -1), 3);
}

TEST_F(HeadlessRunTest, LogoAndLoadingScenesAreNotStored) {
    app::Options options;
    options.frames = 1;
    options.scene = 1;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("loading", 1));
    EXPECT_FALSE(engine.GetPrefs().HasKey(app::kScenePreference));
}

TEST_F(HeadlessRunTest, SceneOutsideTheBuildIsAUsageError) {
    app::Options options;
    // With four scenes the valid indices are 0 to 3, so 4 is the first one outside.
    options.scene = 4;
    EXPECT_EQ(Run(options), app::kUsageError);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "brimful: --scene 4: the build has 4 scenes (0 to 3)\n");
    EXPECT_FALSE(engine.GetPrefs().HasKey(app::kScenePreference));
}

TEST_F(HeadlessRunTest, SummaryNamesTheSceneActiveAtTheEnd) {
    probeSetup = [](Probe& p) {
        p.onUpdate = [](Probe& self) {
            // The probe in level_2 gets this same hook, so without the name check it would load
            // its own scene again on each update.
            if (self.GetGameObject().GetName() == "logoProbe") self.GetEngine().LoadScene(2);
        };
    };
    app::Options options;
    options.frames = 3;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("level_2", 3));
}

TEST_F(HeadlessRunTest, UntilSettledStopsAfterOneSecondAtRest) {
    app::Options options;
    options.untilSettled = true;
    EXPECT_EQ(Run(options), 0);
    // One second at rest is 60 frames, so a scene with nothing moving stops at 60.
    EXPECT_EQ(out.str(), Line("logo", 60));
}

TEST_F(HeadlessRunTest, FrameCountCutsASettlingRunShort) {
    app::Options options;
    options.untilSettled = true;
    options.frames = 30;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("logo", 30));
}

TEST_F(HeadlessRunTest, WithoutAStopConditionARunEndsAfterTwoMinutes) {
    EXPECT_EQ(Run({}), 0);
    // Two minutes at 60 frames a second are 120 * 60 = 7200 frames.
    EXPECT_EQ(out.str(), Line("logo", 7200));
}

TEST_F(HeadlessRunTest, GameQuittingEndsTheRunAndQuitHooksRunOnce) {
    probeSetup = [this](Probe& p) {
        p.onUpdate = [](Probe& self) {
            // Quit is called while frameCount reads 4, and the summary then reports 4 frames of
            // the 100 allowed.
            if (self.GetEngine().GetTime().frameCount == 4) self.GetEngine().Quit();
        };
        p.onQuit = [this] { ++quits; };
    };
    app::Options options;
    options.frames = 100;
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), Line("logo", 4));
    EXPECT_EQ(quits, 1);
}

TEST_F(HeadlessRunTest, EveryRunEndsWithTheQuitHook) {
    probeSetup = [this](Probe& p) { p.onQuit = [this] { ++quits; }; };
    app::Options options;
    options.frames = 2;
    EXPECT_EQ(Run(options), 0);
    // Here the frame limit ends the run and no one calls Quit. The count is read while the engine
    // still exists, so the hook must have run within RunOn and not at teardown.
    EXPECT_EQ(quits, 1);
}

TEST(HeadlessRunEmptyBuild, SaysTheBuildHasNoScenes) {
    engine::Engine engine;
    std::ostringstream out, err;
    app::Options options;
    options.headless = true;
    // An empty build gives status 1, unlike a scene index outside the build, which gives
    // kUsageError.
    EXPECT_EQ(app::RunOn(engine, options, out, err), 1);
    EXPECT_NE(err.str().find("the build lists no scenes"), std::string::npos);
    EXPECT_EQ(testsupport::CountLines(err.str()), 1);
}

}  // namespace
