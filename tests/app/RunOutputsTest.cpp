// What a run reads and writes besides its summary: a replayed timeline, a
// screenshot, a recording, and the soak over every level's solution.

#include "tests/support/TempFolder.h"
#include "game/GameSetup.h"
#include "app/Runtime.h"
#include "app/SoakRun.h"

#include "engine/input/Input.h"
#include "engine/input/TouchTimeline.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/gameplay/Ball2D.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

// Notes the frames in which the primary button went down.
class PressLog : public engine::Component {
public:
    // Must be set as soon as the component is added, because Update dereferences it without a
    // check at the first press.
    std::vector<std::int64_t>* frames = nullptr;
    void Update() override {
        if (engine::Input::Of(GetEngine()).GetMouseButtonDown(0)) frames->push_back(GetEngine().GetTime().frameCount);
    }
};

// One finger goes down in timeline frame 0 and lifts at the same spot in frame 89. The text serves
// both as a replayed input and as a stored level solution in the soak tests.
const char* kTap = R"({"frames": [
  {"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 900}]},
  {"frame": 89, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 900}]}
]})";

class RunOutputsTest : public testing::Test {
protected:
    RunOutputsTest() {
        engine = VornGames::CreateBareEngine({});
        // The scene builder captures the fixture and reaches the engine through its member, so the
        // engine has to be assigned before a scene can be built.
        engine->SetBuildList({{"logo", [this](engine::Scene& scene) {
                                   auto& o = engine->CreateObjectIn(scene, "Log", nullptr);
                                   o.AddComponent<PressLog>().frames = &presses;
                               }}});
    }

    // Takes the options by value, so forcing headless does not touch the caller's copy. The report
    // and the errors collect in out and err, which the tests read afterwards.
    int Run(app::Options options) {
        options.headless = true;
        return app::RunOn(*engine, options, out, err);
    }

    TempFolder dir;
    std::vector<std::int64_t> presses;  // before the engine, whose components point here
    std::unique_ptr<engine::Engine> engine;
    std::ostringstream out, err;
};

TEST_F(RunOutputsTest, TimelineFrameZeroIsTheStartScenesFirstFrame) {
    WriteText(dir / "tap.json", kTap);
    app::Options options;
    options.input = dir / "tap.json";
    options.frames = 5;
    ASSERT_EQ(Run(options), 0) << err.str();
    // Timeline frame 0 is played in the frame whose frameCount is 1. The finger stays down through
    // the rest of the five frames, yet the list holds a single entry, because only the frame of
    // the press counts as button down.
    EXPECT_EQ(presses, std::vector<std::int64_t>{1});
}

// Engine frames run one ahead of timeline frames, so the Ended entry of frame 89 lands in frame
// 90. Counting 60 frames of rest from there, 90 to 149 inclusive, gives the expected 149. A run
// that ignored the pending touch would stop sooner.
TEST_F(RunOutputsTest, SettlingWaitsForTheTimelineToPlayOut) {
    WriteText(dir / "tap.json", kTap);
    app::Options options;
    options.input = dir / "tap.json";
    options.untilSettled = true;
    ASSERT_EQ(Run(options), 0) << err.str();
    // The last report is played in frame 90, the first of the 60 frames of rest.
    EXPECT_NE(out.str().find("\"frames\":149,"), std::string::npos) << out.str();
}

TEST_F(RunOutputsTest, BadTimelineIsOneLineNamingTheFile) {
    // This is well-formed JSON; what makes it a bad timeline is that touch 0 moves without a Began
    // before it.
    WriteText(dir / "bad.json", R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Moved", "x": 1, "y": 2}]}]})");
    app::Options options;
    options.input = dir / "bad.json";
    EXPECT_EQ(Run(options), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(testsupport::CountLines(err.str()), 1) << err.str();
    EXPECT_NE(err.str().find("bad.json"), std::string::npos) << err.str();
}

TEST_F(RunOutputsTest, ScreenshotIsAPngOfTheLastFrame) {
    app::Options options;
    options.frames = 3;
    options.screenshot = dir / "shot.png";
    ASSERT_EQ(Run(options), 0) << err.str();
    // A PNG file starts with a non-ASCII byte followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(ReadText(dir / "shot.png").substr(1, 3), "PNG");
}

TEST_F(RunOutputsTest, UnwritableScreenshotFailsTheRun) {
    app::Options options;
    options.frames = 1;
    // The parent folder is never created, so the file cannot be opened. The frame itself runs, but
    // the failed write must still turn the exit status to 1.
    options.screenshot = dir / "no-such-folder" / "shot.png";
    EXPECT_EQ(Run(options), 1);
    EXPECT_EQ(testsupport::CountLines(err.str()), 1) << err.str();
}

// A fixture build whose only level has the solution a test writes.
class SoakTest : public testing::Test {
protected:
    SoakTest() {
        std::filesystem::copy(BRIMFUL_TEST_DATA_DIR "/app/fixture/good", dir / "assets",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(dir / "assets" / "solutions");  // each test writes the one it plays
        config.assetsFolder = dir / "assets";
    }
    TempFolder dir;
    engine::EngineConfig config;
    std::ostringstream out, err;
};

TEST_F(SoakTest, PlaysEverySolvedLevelEveryRound) {
    std::filesystem::create_directories(dir / "assets" / "solutions");
    // The solution is stored for build index 2, the fixture's level. One solved level played for
    // two rounds gives the two report lines expected below.
    WriteText(app::SolutionFile(config.assetsFolder, 2), kTap);
    EXPECT_EQ(app::RunSoak(config, 2, out, err), 0) << err.str();
    EXPECT_EQ(testsupport::CountLines(out.str()), 2) << out.str();
    EXPECT_NE(out.str().find("\"scene\":\"level_002\""), std::string::npos);
    EXPECT_NE(out.str().find("\"collected\":1,\"total\":1,\"stars\":1"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(SoakTest, ALevelThatReportsNoBallsFails) {
    // Replaces the level with an empty scene while its solution stays in place, so the level is
    // still played but has nothing to collect.
    WriteText(dir / "assets" / "scenes" / "level_002.json", R"({"name": "level_002", "objects": []})");
    std::filesystem::create_directories(dir / "assets" / "solutions");
    WriteText(app::SolutionFile(config.assetsFolder, 2), kTap);
    EXPECT_EQ(app::RunSoak(config, 1, out, err), 1);
    EXPECT_NE(err.str().find("level 2 reports a total of 0 balls"), std::string::npos) << err.str();
}

TEST_F(SoakTest, NothingToSoakIsAFailure) {
    EXPECT_EQ(app::RunSoak(config, 1, out, err), 1);
    EXPECT_NE(err.str().find("no level has a solution"), std::string::npos) << err.str();
}

TEST(SolutionFileTest, IsNamedByTheBuildIndex) {
    // The index is padded with zeros to three digits: 3 becomes 003, while 120 already fills the
    // width.
    EXPECT_EQ(app::SolutionFile("assets", 3), std::filesystem::path("assets/solutions/003.json"));
    EXPECT_EQ(app::SolutionFile("assets", 120), std::filesystem::path("assets/solutions/120.json"));
}

}  // namespace

namespace {

// A ball dropped onto a floor: it bounces, rolls to a stop and the run ends a
// second later, long before the two-minute limit. A falling body that is no ball
// of the game would not hold the run.
TEST(SettleTest, RunEndsOnceTheBallRestsOnTheFloor) {
    auto engine = VornGames::CreateBareEngine({});
    engine->SetBuildList({{"drop", [&engine](engine::Scene& scene) {
                               auto& floor = engine->CreateObjectIn(scene, "Floor", nullptr);
                               // The floor is one unit thick and centred on the origin, so its top
                               // is at y = 0.5. The ball's lowest point starts at 3.0 - 0.2 = 2.8,
                               // which leaves a drop of 2.3 units.
                               floor.AddComponent<engine::BoxCollider2D>().SetSize({10.0f, 1.0f});
                               auto& ball = engine->CreateObjectIn(scene, "Ball", nullptr);
                               ball.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
                               ball.AddComponent<engine::Rigidbody2D>();
                               ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
                               ball.AddComponent<VornGames::Ball2D>();
                               auto& crate = engine->CreateObjectIn(scene, "Crate", nullptr);
                               crate.GetTransform().SetPosition({3.0f, 3.0f, 0.0f});
                               // Negative gravity makes the crate drift upwards with nothing to
                               // stop it. If the run waited for every body to rest, it would go on
                               // to the limit and break the upper bound below.
                               crate.AddComponent<engine::Rigidbody2D>().SetGravityScale(-0.1f);
                               crate.AddComponent<engine::BoxCollider2D>();
                           }}});
    app::Options options;
    options.headless = true;
    options.untilSettled = true;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunOn(*engine, options, out, err), 0) << err.str();
    const auto at = out.str().find("\"frames\":");
    ASSERT_NE(at, std::string::npos);
    // The searched key is nine characters long with its quotes and colon, so the number starts at
    // + 9; stol stops at the first character that is not a digit.
    const long frames = std::stol(out.str().substr(at + 9));
    EXPECT_GT(frames, 90);    // it falls for most of a second, then rests for one
    EXPECT_LT(frames, 1200);  // and does not run to the limit
}

}  // namespace
