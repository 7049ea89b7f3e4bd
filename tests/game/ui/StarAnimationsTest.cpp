/*
 * Drives the level-end star display through a loaded level and checks what reaches the screen. A
 * star is earned by setting its flag and raising the star manager's event, so no ball has to be
 * played. The tests then read back the icon's active flag, its scale frame by frame and the burst
 * objects in the scene. The last test goes on to the leaderboard strip, whose fill and star
 * colours must match the number of stars earned. A level must be loaded before a star is earned.
 */
#include "LevelEndTest.h"

#include "engine/ui/Image.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/FakeLeaderboardStarsFiller.h"

#include <algorithm>
#include <vector>

using VornGames::FakeLeaderboardStarsFiller;
using VornGames::LevelCompletionSuccessManager;

namespace VornGames {
// Raises the star manager's own event, as it does when a ball completes a star.
struct StarEarnedForTests {
    static void Raise(LevelCompletionSuccessManager& stars, int n) { stars.onStarEarned_.Raise(n); }
};
}  // namespace VornGames

namespace {

class Stars : public uitest::LevelEnd {
protected:
    // What the star manager does for star n: its flag first, then the event.
    void Earn(int n) {
        auto& stars = The<LevelCompletionSuccessManager>();
        (n == 1 ? stars.isFirstStarEarned : n == 2 ? stars.isSecondStarEarned : stars.isThirdStarEarned) = true;
        // Handlers run inside this call: the tests check the icon and the burst straight after
        // Earn, with no frame in between.
        VornGames::StarEarnedForTests::Raise(stars, n);
    }
    // Looks at root objects only, so a burst parented under the canvas would not be counted.
    std::vector<engine::GameObject*> Bursts() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : e.GetActiveScene().GetRootObjects()) {
            if (root->GetName() == "StarBurst") out.push_back(root);
        }
        return out;
    }
    engine::GameObject& Star(int n) { return Object("LevelCanvas/Stars/Star" + std::to_string(n)); }
};

TEST_F(Stars, EachEarnedStarSwitchesOnItsIconWithAPunchAndABurstWhereTheCameraShowsIt) {
    StartLevel("level_full.json");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(Star(n).IsActiveSelf());
        Earn(n);
        EXPECT_TRUE(Star(n).IsActiveSelf());
        EXPECT_EQ(Bursts().size(), static_cast<std::size_t>(n)) << "one burst per star";
        float peak = 0.0f;
        // The scale is sampled once a frame and the largest value kept, as the punch rises and
        // falls within these frames.
        for (int i = 0; i < 10; ++i) {
            game.RunFrames(1);
            peak = std::max(peak, Star(n).GetTransform().GetLocalScale().x);
        }
        // From a scale of 1 the full punch reaches 1 + 1.5 = 2.5; the bound of 2 leaves room for a
        // peak that falls between two frames.
        EXPECT_GT(peak, 2.0f) << "the icon punches to half again its scale above it";
    }
    // Star 1 sits 140 px left of the screen's middle, 98 px below its top: the
    // world point the camera shows there, 117 px a unit.
    const engine::Vec3 at = Bursts().front()->GetTransform().GetPosition();
    // -140 / 117 is about -1.197 and, with the middle of the screen 1170 px below its top, 1072 /
    // 117 is about 9.162.
    EXPECT_NEAR(at.x, -140.0f / 117.0f, 0.01f);
    EXPECT_NEAR(at.y, (1170.0f - 98.0f) / 117.0f, 0.01f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // Star 3 has had 10 frames by now and gets 30 in all, half a second, for its punch to end.
    game.RunFrames(20);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Star(n).GetTransform().GetLocalScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(Stars, APunchIsHalfAgainTheIconsOwnScaleAndEndsWhereItStarted) {
    auto& loader = *e.GetSubsystem<engine::data::DataLoader>();
    // The level goes in at build index 2 behind two empty scenes, and is loaded without running a
    // frame so that the icon's scale can still be changed.
    e.SetBuildList({loader.SceneFileOutside(Fixture("empty.json")), loader.SceneFileOutside(Fixture("empty.json")),
                    loader.SceneFileOutside(Fixture("level_full.json"))});
    ASSERT_TRUE(e.LoadSceneNow(2));
    Star(1).GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});  // before the first frame reads it
    game.RunFrames(1);
    Earn(1);
    float peak = 0.0f;
    float peakZ = 0.0f;
    for (int i = 0; i < 30; ++i) {
        game.RunFrames(1);
        const engine::Vec3 s = Star(1).GetTransform().GetLocalScale();
        // Z is taken from the frame where x peaks, so both values describe the same moment of the
        // punch.
        if (s.x > peak) {
            peak = s.x;
            peakZ = s.z;
        }
    }
    EXPECT_NEAR(peak, 0.8f + 1.2f, 0.15f) << "the vector (1.2, 1.2, 1.5) at the peak";
    EXPECT_NEAR(peakZ, 1.0f + 1.5f, 0.2f);
    // Compared exactly: the punch must put the starting scale back, not merely come close to it.
    EXPECT_EQ(Star(1).GetTransform().GetLocalScale(), (engine::Vec3{0.8f, 0.8f, 1.0f}));
}

TEST_F(Stars, AHiddenHeadsUpDisplayAnimatesNoStar) {
    StartLevel("level_full.json");
    Object("LevelCanvas").SetActive(false);
    Earn(1);
    // This reads the icon's own flag, which the inactive canvas above it does not change, so false
    // means that nothing switched the icon on.
    EXPECT_FALSE(Star(1).IsActiveSelf());
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(Stars, TheLeaderboardStripFillsToTheStarsEarned) {
    struct Case { int stars; float fill; };
    // The fills are not even thirds: one star gives 0.309 and two give 0.706.
    for (const Case c : {Case{1, 0.309f}, Case{2, 0.706f}, Case{3, 1.0f}}) {
        StartLevel("level_full.json");
        for (int n = 1; n <= c.stars; ++n) Earn(n);
        Object("Leaderboard").SetActive(true);
        The<FakeLeaderboardStarsFiller>().FillFakeLeaderboardCanvasStars();
        auto* fill = Object("Leaderboard/LeaderboardStars/Fill").GetComponent<engine::Image>();
        EXPECT_EQ(fill->GetFillAmount(), 0.0f) << "the strip starts empty";
        game.RunFrames(36);  // 0.6 s
        EXPECT_FLOAT_EQ(fill->GetFillAmount(), c.fill) << c.stars << " stars";
        for (int n = 1; n <= 3; ++n) {
            const engine::Color color =
                Object("Leaderboard/LeaderboardStars/Star" + std::to_string(n)).GetComponent<engine::Image>()->GetColor();
            // Blue below one half tells gold from white, which is also opaque with full red.
            const bool gold = color.a == 1.0f && color.r == 1.0f && color.b < 0.5f;
            EXPECT_EQ(gold, n <= c.stars) << "star " << n << " of " << c.stars << " earned";
        }
    }
}

}  // namespace
