// The sampler only makes what a player could do in the level: strokes of 2 to
// 6 points that stay where a finger draws, pulls on the level's pins, presses
// of its gravity button; and the same seed makes the same candidates.

#include "app/solve/CandidateRunner.h"
#include "app/solve/CandidateSampler.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace app::solve;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

// Level 4 hatches part of its wall, level 15 has the gravity button, level 17 two pins.
class Sampled : public testing::TestWithParam<int> {};

// Checks a candidate twice: first its list of actions against the limits, then the touch events
// the runner makes from it. The text in `what` tells a failure in one of many candidates apart
// from the others.
void ExpectPlayable(const Candidate& c, const CandidateRunner& runner, const std::string& what) {
    const LevelReach& reach = runner.Reach();
    int strokes = 0;
    for (const Action& a : c.actions) {
        EXPECT_GE(a.gap, 0) << what;
        switch (a.kind) {
            case ActionKind::Stroke:
                ++strokes;
                EXPECT_GE(a.points.size(), 2u) << what;
                EXPECT_LE(a.points.size(), 6u) << what;
                EXPECT_GE(a.speed, CandidateSampler::kMinSpeed) << what;
                EXPECT_LE(a.speed, CandidateSampler::kMaxSpeed) << what;
                // Starts at 1 because each point is checked with the one before it: a stroke of 6
                // points has 5 segments. Two drawable ends are not enough, as the line between
                // them may cross a closed area.
                for (std::size_t i = 1; i < a.points.size(); ++i)
                    EXPECT_TRUE(reach.DrawablePath(a.points[i - 1], a.points[i])) << what << ": a segment leaves the drawing surface";
                break;
            case ActionKind::Pull:
                // The pin is an index into the level's list, so in a level without pins even index
                // 0 fails.
                EXPECT_LT(a.pin, static_cast<int>(reach.Targets().pins.size())) << what;
                break;
            case ActionKind::Press:
                EXPECT_TRUE(reach.HasGravityButton()) << what << ": a press in a level without the button";
                break;
        }
    }
    // Pulls and presses are not counted here, so a candidate made of them alone fails.
    EXPECT_GE(strokes, 1) << what;
    EXPECT_LE(strokes, 3) << what;
    // Every finger position of every stroke draws, and the touches pass the timeline checks.
    const engine::TouchTimeline timeline = runner.TimelineOf(c);
    // Set when a touch begins and kept for the events after it, until the next touch begins.
    bool stroke = false;
    for (const engine::TouchEvent& e : timeline.Events()) {
        if (e.phase == engine::TouchPhase::Began) {
            // Pulls and presses must be left out, since a pin's handle is itself not drawable. A
            // touch that begins within 1 px of a handle's height is taken as a pull, and one
            // exactly on the gravity button as a press.
            stroke = std::none_of(reach.Targets().pins.begin(), reach.Targets().pins.end(),
                                  [&](const PinStart& p) { return std::abs(p.handle.y - e.position.y) < 1.0f; }) &&
                     !(reach.HasGravityButton() && e.position == reach.Targets().gravityButton);
        }
        if (stroke) {
            EXPECT_TRUE(reach.Drawable(e.position)) << what << ": frame " << e.frame;
        }
    }
}

// Samplers `a` and `b` must get the same calls in the same order, because each draw moves a
// sampler's random sequence on. A call added for one needs its twin for the other.
TEST_P(Sampled, CandidatesArePlayableAndRepeatForTheSeed) {
    CandidateRunner runner(LevelSource::FromBuild(GetParam(), kAssets), kAssets);
    ASSERT_GT(runner.Reach().DrawableCells().size(), 100u);
    CandidateSampler a(runner.Reach(), 7);
    CandidateSampler b(runner.Reach(), 7);
    CandidateSampler other(runner.Reach(), 8);
    Candidate last;
    bool differs = false;
    for (int i = 0; i < 150; ++i) {
        const Candidate fresh = a.Random();
        EXPECT_EQ(fresh, b.Random()) << "the same seed, the same candidates";
        // Once a difference is found, the short circuit stops drawing from `other`. One differing
        // candidate in 150 is enough.
        differs = differs || !(fresh == other.Random());
        ExpectPlayable(fresh, runner, "random " + std::to_string(i));
        // The first round changes the fresh candidate, as `last` is still empty. Later rounds
        // change the previous result, so the limits must hold through a chain of 150 changes and
        // not just after one.
        const Candidate changed = a.Mutate(i == 0 ? fresh : last);
        EXPECT_EQ(changed, b.Mutate(i == 0 ? fresh : last));
        EXPECT_FALSE(changed == (i == 0 ? fresh : last)) << "a change changes something";
        ExpectPlayable(changed, runner, "changed " + std::to_string(i));
        last = changed;
    }
    EXPECT_TRUE(differs) << "another seed, other candidates";
}

INSTANTIATE_TEST_SUITE_P(Levels, Sampled, testing::Values(4, 17, 15),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(LevelReach, ReadsTheHatchingBandsPinsAndGravityButton) {
    CandidateRunner hatched(LevelSource::FromBuild(4, kAssets), kAssets);
    const LevelReach& reach = hatched.Reach();
    // Screen y grows upward here: 2300 lies in the top band and 30 in the bottom one.
    EXPECT_FALSE(reach.Drawable({540, 2300})) << "the top HUD band";
    EXPECT_FALSE(reach.Drawable({540, 30})) << "the bottom HUD band";
    EXPECT_FALSE(reach.Drawable({-5, 1000}));
    // World units become pixels at 117 per unit around (540, 1170): 540 + 117 * 3.05 is about 897,
    // and 1170 - 117 * 3.3 is about 784.
    EXPECT_FALSE(reach.Drawable({897, 784})) << "the hatching (NoDraw at world 3.05, -3.3)";
    EXPECT_TRUE(reach.Drawable({200, 1200})) << "open wall";
    EXPECT_GT(reach.InkPixels(), 100.0f);
    CandidateRunner flipping(LevelSource::FromBuild(15, kAssets), kAssets);
    EXPECT_TRUE(flipping.Reach().HasGravityButton());
    EXPECT_FALSE(hatched.Reach().HasGravityButton());
    CandidateRunner three(LevelSource::FromBuild(3, kAssets), kAssets);
    // Has to be an ASSERT, since calling front() on an empty list is undefined.
    ASSERT_EQ(three.Reach().Targets().pins.size(), 1u);
    const PinStart& pin = three.Reach().Targets().pins.front();
    // Where the recorded solution takes it: the handle at (879, 1720), out to the right.
    EXPECT_NEAR(pin.handle.x, 879.0f, 2.0f);
    EXPECT_NEAR(pin.handle.y, 1720.0f, 2.0f);
    // The pin needs more than 100 px of sideways travel, or there would be little to pull.
    EXPECT_GT(pin.maxX, pin.minX + 100.0f);
    EXPECT_FALSE(three.Reach().Drawable(pin.handle)) << "a stroke never starts on a pin";
    EXPECT_TRUE(three.Reach().Relays().empty());
}

// What sends a ball on is a place to aim at: level 18's spring pad, level 5's portal mouth.
TEST(LevelReach, ReadsWhatSendsABallOn) {
    CandidateRunner spring(LevelSource::FromBuild(18, kAssets), kAssets);
    ASSERT_EQ(spring.Reach().Relays().size(), 1u);
    // The pad sits at world (2.8, -1.5), which gives 540 + 327.6 = 867.6 and 1170 - 175.5 = 994.5
    // in pixels, with 2 px allowed either way.
    EXPECT_NEAR(spring.Reach().Relays()[0].x, 540.0f + 117.0f * 2.8f, 2.0f);
    EXPECT_NEAR(spring.Reach().Relays()[0].y, 1170.0f - 117.0f * 1.5f, 2.0f);
    CandidateRunner portal(LevelSource::FromBuild(5, kAssets), kAssets);
    ASSERT_EQ(portal.Reach().Relays().size(), 1u);
    // The mouth is left of the centre, so x is subtracted: 540 - 386.1 = 153.9.
    EXPECT_NEAR(portal.Reach().Relays()[0].x, 540.0f - 117.0f * 3.3f, 2.0f);
    EXPECT_NEAR(portal.Reach().Relays()[0].y, 1170.0f - 117.0f * 3.3f, 2.0f);
}

}  // namespace
