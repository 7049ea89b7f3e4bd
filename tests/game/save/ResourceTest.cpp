// A clamped amount that saves itself: every change is stored at once and a new run of the
// game reads it back; the bounds come from the asset file, only the amount is stored.

#include "engine/core/Log.h"
#include "game/save/Resource.h"
#include "tests/game/save/SaveFixture.h"

#include <climits>

namespace {

using brimtest::SaveFolder;
using nlohmann::json;

// Records each notice in order, so an empty list proves silence and a single entry proves exactly
// one announcement.
struct Listener {
    std::vector<int> seen;
    void Seen(int value) { seen.push_back(value); }
};

class ResourceSave : public SaveFolder {
protected:
    // The asset comes back already enabled: a save in the folder has replaced the amount given in
    // fields, and a listener added afterwards does not hear of that load.
    std::shared_ptr<Resource> Coins(engine::Engine& engine, const json& fields = {}) {
        return Load<Resource>(engine, "Coins", "Resource", fields);
    }
};

TEST_F(ResourceSave, AChangeIsSavedAndANewRunReadsItBack) {
    {
        auto run = NewRun();
        engine::LogCapture log;
        auto coins = Coins(*run);
        coins->SetAmount(42);
        // The capture starts before the asset is enabled, so a count of 1 also shows that enabling
        // it without a save writes nothing.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Saving.."), 1);
        EXPECT_EQ(coins->FilePath(), SavePath("Coins"));
    }
    // One container of a 4-byte record, and nothing else: no temporary file survives.
    EXPECT_EQ(Files(), std::vector<std::string>{SavePath("Coins").filename().string()});
    // SaveableTest finds the same size for a save with no record, so this checks the size of the
    // container, not the amount in it.
    EXPECT_EQ(std::filesystem::file_size(SavePath("Coins")), 96u);

    // The first engine and its asset ended with the block above, so 42 can only come from the
    // file.
    auto run = NewRun();
    engine::LogCapture log;
    auto coins = Make<Resource>(*run, "Resource");
    Listener early;  // subscribed before the asset loads: told the loaded value
    coins->OnValueChanged().Subscribe(&early, &Listener::Seen);
    run->AddAsset("Coins", coins);
    EXPECT_EQ(coins->GetAmount(), 42);
    EXPECT_EQ(early.seen, std::vector<int>{42});
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Loading..."), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Saving.."), 0);  // reading never saves
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(ResourceSave, FirstRunWithoutASaveKeepsTheAssetFileValues) {
    auto run = NewRun();
    auto coins = Make<Resource>(*run, "Resource", {{"amount", 7}});
    Listener listener;
    coins->OnValueChanged().Subscribe(&listener, &Listener::Seen);
    run->AddAsset("Coins", coins);
    EXPECT_EQ(coins->GetAmount(), 7);
    // With no save to read, enabling the asset neither announces the 7 nor writes it to disk.
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_TRUE(Files().empty());
}

// From minimum 0, maximum 10: each step, the amount after it, and whether it was
// announced and saved (a step at a bound does nothing at all).
TEST_F(ResourceSave, StepsClampAndStopAtTheBounds) {
    // Unscoped, so the table can use the bare names. MaximumIncrease and ResetValue take no
    // argument; the 0 in their rows is ignored.
    enum Op { Increase, Decrease, MaximumIncrease, ResetValue, Set };
    const struct {
        const char* name;
        int start;
        Op op;
        int argument;
        int expected;
        // True when the step announces and saves, which is not the same as a different amount:
        // setting 5 over 5 counts, and so does the negative increase that leaves 4 at 4.
        bool changes;
    } cases[] = {
        {"increase up to the maximum", 8, Increase, 5, 10, true},
        {"increase at the maximum", 10, Increase, 5, 10, false},
        {"decrease past the minimum", 10, Decrease, 20, 0, true},
        {"decrease at the minimum", 0, Decrease, 1, 0, false},
        {"negative increase adds the minimum", 4, Increase, -3, 4, true},
        {"increase step above the maximum", 2, Increase, 50, 10, true},
        {"maximum increase", 3, MaximumIncrease, 0, 10, true},
        {"maximum increase at the maximum", 10, MaximumIncrease, 0, 10, false},
        {"reset", 6, ResetValue, 0, 0, true},
        {"set above the maximum", 0, Set, 11, 10, true},
        {"set below the minimum", 5, Set, -1, 0, true},
        {"set to the same value", 5, Set, 5, 5, true},
    };
    for (const auto& c : cases) {
        // All cases fail on the same lines, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        auto run = NewRun();
        // nlohmann::json keeps its keys sorted, so the fixture reads amount first, then maximum,
        // then minimum, whatever order is written here.
        auto coins = Coins(*run, {{"minimum", 0}, {"maximum", 10}, {"amount", c.start}});
        Listener listener;
        coins->OnValueChanged().Subscribe(&listener, &Listener::Seen);
        switch (c.op) {
            case Increase: coins->Increase(c.argument); break;
            case Decrease: coins->Decrease(c.argument); break;
            case MaximumIncrease: coins->MaximumIncrease(); break;
            case ResetValue: coins->ResetValue(); break;
            case Set: coins->SetAmount(c.argument); break;
        }
        EXPECT_EQ(coins->GetAmount(), c.expected);
        // Listeners get the clamped amount, once: setting 11 with maximum 10 announces 10, not 11.
        EXPECT_EQ(listener.seen, c.changes ? std::vector<int>{c.expected} : std::vector<int>{});
        EXPECT_EQ(std::filesystem::exists(SavePath("Coins")), c.changes);
        // The cases share one folder. A file left here would be loaded by the next case in place
        // of its own start amount.
        coins->RemoveStoredFile();
        EXPECT_EQ(coins->GetAmount(), c.expected);  // removing the file keeps the value
        EXPECT_TRUE(Files().empty());
    }
}

// Sums leave the 32-bit range before they are clamped: they must not wrap round.
TEST_F(ResourceSave, LargeStepsClampWithoutWrapping) {
    // Worked sums: INT_MAX - 1 plus INT_MAX is 4294967293, and 0 minus INT_MIN is 2147483648, one
    // more than an int holds. Both must end at INT_MAX, where 32-bit arithmetic would overflow
    // before the clamp could act.
    const struct {
        const char* name;
        int minimum, maximum, start;
        bool increase;
        int argument;
        int expected;
    } cases[] = {
        {"increase past INT_MAX", INT_MIN, INT_MAX, INT_MAX - 1, true, INT_MAX, INT_MAX},
        {"increase by INT_MAX from 1", 0, INT_MAX, 1, true, INT_MAX, INT_MAX},
        {"decrease past INT_MIN", INT_MIN, INT_MAX, INT_MIN + 1, false, INT_MAX, INT_MIN},
        {"decrease by INT_MAX from 0", -5, 5, 0, false, INT_MAX, -5},
        {"decrease by INT_MIN adds", INT_MIN, INT_MAX, 0, false, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = NewRun();
        auto coins = Coins(*run, {{"minimum", c.minimum}, {"maximum", c.maximum}, {"amount", c.start}});
        if (c.increase) coins->Increase(c.argument);
        else coins->Decrease(c.argument);
        EXPECT_EQ(coins->GetAmount(), c.expected);
        // As above, the next case must not find this amount in the shared folder.
        coins->RemoveStoredFile();
    }
}

TEST_F(ResourceSave, AStoredAmountOutsideNewBoundsLoadsAsStoredAndClampsAtTheNextChange) {
    {
        auto run = NewRun();
        Coins(*run, {{"maximum", 100}})->SetAmount(50);
    }
    auto run = NewRun();
    auto coins = Coins(*run, {{"maximum", 10}});
    EXPECT_EQ(coins->GetAmount(), 50);
    // 50 - 1 is 49, still above the new maximum, so the result is 10 and not 49.
    coins->Decrease(1);
    EXPECT_EQ(coins->GetAmount(), 10);
}

TEST_F(ResourceSave, SettingTheMaximumNeitherClampsNorSaves) {
    auto run = NewRun();
    auto coins = Coins(*run, {{"amount", 8}});
    coins->SetMaximum(5);
    EXPECT_EQ(coins->GetMaximum(), 5);
    EXPECT_EQ(coins->GetAmount(), 8);
    // The asset was enabled without a save, so a file here could only come from SetMaximum.
    EXPECT_TRUE(Files().empty());
}

TEST_F(ResourceSave, EachAssetNameHasItsOwnFile) {
    {
        auto run = NewRun();
        Load<Resource>(*run, "Coins", "Resource")->SetAmount(3);
        Load<Resource>(*run, "Gems", "Resource")->SetAmount(9);
    }
    // A file's name is the asset name encrypted with the passphrase, so the same name leads back
    // to the same file in a later run and two names never share one.
    EXPECT_EQ(Files().size(), 2u);
    auto run = NewRun();
    EXPECT_EQ(Load<Resource>(*run, "Coins", "Resource")->GetAmount(), 3);
    EXPECT_EQ(Load<Resource>(*run, "Gems", "Resource")->GetAmount(), 9);
    EXPECT_EQ(Load<Resource>(*run, "Renamed", "Resource")->GetAmount(), 0);  // a new name starts afresh
}

// Uses no fixture, so the asset is built directly, without a registered type or a passphrase. An
// empty FilePath is the sign that there is nowhere to store, and changes must still work then.
TEST(ResourceWithoutDataFolder, KeepsItsValueInMemoryOnly) {
    engine::Engine run;  // no data folder: tests and scene checks store nothing
    auto coins = std::make_shared<Resource>();
    run.AddAsset("Coins", coins);
    coins->SetAmount(4);
    EXPECT_EQ(coins->GetAmount(), 4);
    EXPECT_TRUE(coins->FilePath().empty());
}

}  // namespace
