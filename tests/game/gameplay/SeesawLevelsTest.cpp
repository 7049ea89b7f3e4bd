// Every rocking bar of the shipped levels rocks between its start angle and its
// end value, frame by frame for 10 s, and never spins past them; and the scene
// check refuses a bar whose turn would sweep most of a circle.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/data/SceneCheck.h"
#include "game/gameplay/RotatingObstacle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

using gametest::GameHarness;

namespace {

// -180..180, as a player reads a bar's tilt.
float Signed(float degrees) {
    // fmod keeps the sign of its input, so the result can lie on either side of zero and both
    // corrections are needed: 335 becomes -25, 385 becomes 25, -190 becomes 170. Exactly -180
    // becomes 180, giving each tilt a single value.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// The limits come from the scene before it runs; the seen values start inverted so that the first
// frame's angle replaces both.
struct Bar {
    engine::Handle<VornGames::RotatingObstacle> obstacle;
    float low = 0.0f;
    float high = 0.0f;
    float seenLow = 1e9f;
    float seenHigh = -1e9f;
};

TEST(SeesawLevels, EveryRockingBarStaysBetweenItsTwoAngles) {
    GameHarness game;
    int levelsWithBars = 0;
    for (int index = 2; index < game.Engine().SceneCount(); ++index) {
        game.Engine().GetPrefs().SetInt("Scene", index);  // as --scene N does: the level manager opens it
        ASSERT_TRUE(game.LoadBuildIndex(index)) << "build index " << index;
        std::vector<Bar> bars;
        for (auto* o : game.Engine().FindObjectsOfType<VornGames::RotatingObstacle>()) {
            // Other loop types may turn full circles and have no two angles to stay between.
            if (o->GetLoopType() != engine::LoopType::Yoyo) continue;
            const float start = Signed(o->GetTransform().GetLocalEulerAngles().z);
            const float end = Signed(o->EndValue().z);
            // A bar may start at either end, so the two are sorted. A start of 335 and an end of
            // 25 give -25..25, and a bar taking the long way round would pass 180 and fail.
            bars.push_back({engine::Handle<VornGames::RotatingObstacle>(o), std::min(start, end), std::max(start, end)});
        }
        if (bars.empty()) continue;
        ++levelsWithBars;
        for (int frame = 0; frame < 600; ++frame) {
            game.RunFrames(1);
            for (Bar& bar : bars) {
                const float angle = Signed(bar.obstacle->GetTransform().GetLocalEulerAngles().z);
                // Checked on every frame, since a spin could begin and finish between sparser
                // looks.
                ASSERT_GE(angle, bar.low - 0.5f) << "build index " << index << " frame " << frame;
                ASSERT_LE(angle, bar.high + 0.5f) << "build index " << index << " frame " << frame;
                bar.seenLow = std::min(bar.seenLow, angle);
                bar.seenHigh = std::max(bar.seenHigh, angle);
            }
        }
        // Staying within the limits is not enough, as a bar that never moved would manage that; it
        // must also come within a degree of both ends during the 600 frames.
        for (const Bar& bar : bars) {
            EXPECT_NEAR(bar.seenLow, bar.low, 1.0f) << "build index " << index << ": the bar reaches both ends";
            EXPECT_NEAR(bar.seenHigh, bar.high, 1.0f) << "build index " << index;
        }
    }
    // Guards against a run in which no level has a rocking bar and the loop proves nothing.
    EXPECT_GE(levelsWithBars, 3) << "the seesaw levels";
}

// A one-object build: a rocking bar at `rotation` turning to `end`.
engine::data::CheckReport CheckBar(GameHarness& game, float rotation, float end, const char* loop) {
    // The harness only lends its data folder here; the check runs on a separate bare engine. The
    // copy below throws if layers.json is already there, so each call needs a fresh folder.
    const auto assets = game.DataFolder() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "layers.json", assets / "layers.json");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before CheckScenes reads it.
    std::ofstream(assets / "scenes" / "bar.json") << fmt::format(
        R"({{"name": "bar", "objects": [{{"name": "Seesaw", "rotation": {}, "components": [
             {{"type": "RotatingObstacle", "endValue": [0, 0, {}], "duration": 2, "loopType": "{}", "ease": "InOutSine"}}]}}]}})",
        rotation, end, loop);
    std::ofstream(assets / "build.json") << R"({"scenes": ["scenes/bar.json"]})";
    auto engine = VornGames::CreateBareEngine({});
    return engine::data::CheckScenes(*engine, assets);
}

TEST(SeesawLevels, TheCheckRefusesABarThatWouldSpin) {
    struct Case {
        float rotation, end;
        const char* loop;
        bool error;
    };
    // The sweep decides, not the tilt. The results fit a start angle read as 0..360: -25 counts as
    // 335, and 335 to 25 sweeps 310 degrees, while 335 to 385 and 25 to -25 sweep 50. A full turn
    // is accepted with Restart but refused with Yoyo.
    for (const Case c : {Case{-25, 25, "Yoyo", true}, Case{25, -25, "Yoyo", false}, Case{335, 385, "Yoyo", false},
                         Case{0, 360, "Restart", false}, Case{0, 360, "Yoyo", true}}) {
        GameHarness game;
        const auto report = CheckBar(game, c.rotation, c.end, c.loop);
        EXPECT_EQ(report.ErrorCount(), c.error ? 1 : 0) << c.rotation << " to " << c.end << " " << c.loop;
        // The count is tested again because EXPECT_EQ does not stop the test, and errors[0] needs
        // an entry to read.
        if (c.error && report.ErrorCount() == 1) {
            EXPECT_NE(report.errors[0].find("\"Seesaw\" field \"RotatingObstacle.endValue\""), std::string::npos)
                << report.errors[0];
        }
    }
}

}  // namespace
