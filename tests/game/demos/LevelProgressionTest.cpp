// A level counter that saves itself: stored on every change, read back by a new run.

#include "game/demos/LevelProgression.h"
#include "tests/game/save/SaveFixture.h"

#include <climits>

namespace {

using brimtest::SaveFolder;

// A run that also knows the saves demo's counter, which no level uses.
class SavesDemoCounter : public SaveFolder {
protected:
    // Load and Make look the type up by its string name, so it is registered here, before the run
    // is handed to a test.
    std::unique_ptr<engine::Engine> NewRun() {
        auto run = SaveFolder::NewRun();
        run->GetTypes().RegisterAsset<LevelProgression>("LevelProgression");
        return run;
    }
};

// Keeps the raised values in order, so a missed, repeated or swapped event shows up as a different
// vector.
struct Listener {
    std::vector<int> seen;
    void Seen(int value) { seen.push_back(value); }
};

TEST_F(SavesDemoCounter, LevelProgressionSavesEveryChangeAndLoadsItInANewRun) {
    {
        // The inner scope ends this run before the next one starts, so the second run can learn
        // the level only from the save folder.
        auto run = NewRun();
        auto progression = Load<LevelProgression>(*run, "Progress", "LevelProgression");
        EXPECT_EQ(progression->GetCurrentLevel(), 1);
        Listener listener;
        progression->OnCurrentLevelChanged().Subscribe(&listener, &Listener::Seen);
        progression->IncreaseLevel();
        progression->IncreaseLevel();
        EXPECT_EQ(listener.seen, (std::vector<int>{2, 3}));
        progression->SetCurrentLevel(-4);  // stored as given, no clamp
    }
    // Three changes leave one file, so a later save replaces the earlier one.
    EXPECT_EQ(Files(), std::vector<std::string>{SavePath("Progress").filename().string()});
    auto run = NewRun();
    auto progression = Make<LevelProgression>(*run, "LevelProgression");
    Listener early;
    // Subscribed before AddAsset because adding the asset is what reads the save: the stored -4
    // replaces the starting 1 and is raised as a change. A later subscriber would miss it.
    progression->OnCurrentLevelChanged().Subscribe(&early, &Listener::Seen);
    run->AddAsset("Progress", progression);
    EXPECT_EQ(progression->GetCurrentLevel(), -4);
    EXPECT_EQ(early.seen, std::vector<int>{-4});
}

TEST_F(SavesDemoCounter, LevelProgressionStopsAtTheLargestLevelInsteadOfWrapping) {
    auto run = NewRun();
    // The counter starts at INT_MAX, where adding one would be signed overflow, which is undefined
    // in C++. IncreaseLevel has to leave the value alone.
    auto progression = Load<LevelProgression>(*run, "Progress", "LevelProgression", {{"currentLevel", INT_MAX}});
    progression->IncreaseLevel();
    EXPECT_EQ(progression->GetCurrentLevel(), INT_MAX);
}

}  // namespace
