// PLAY and EDIT, and saving: the test play leaves the level and the player's
// progress as they were; three stars keep the touches as the solution; the
// saved file is a level any `--level` run plays, and its solution proves it.

#include "tests/editor/EditorFixture.h"

#include "game/editor/LevelCheck.h"
#include "game/editor/LevelFileName.h"
#include "game/editor/LevelImport.h"
#include "game/ui/UIHintButton.h"
#include "game/ui/UILevelSelect.h"
#include "game/ui/LevelWorlds.h"
#include "engine/data/DataLoader.h"
#include "game/ui/HintStroke.h"
#include "tests/app/ProgramRun.h"

#include <fstream>

namespace editortest {
namespace {

using VornGames::Editor::LevelCheck;
using VornGames::Editor::LevelFileName;

// A ramp from under the hopper to the cup, then the pin pulled, as a player plays it.
json Solution() {
    // The points are fixed screen pixels that suit the layout MakeLevel builds, so moving a piece
    // there means new strokes here. The order matters too: the first stroke has six points of 6
    // frames each, about 36 frames from its start at 10, and so is over before the second starts
    // at 60.
    return json::array({{{"start", 10}, {"framesPerPoint", 6},
                         {"points", {{884, 1634}, {873, 1620}, {714, 1424}, {564, 1234}, {404, 1054}, {253, 883}}}},
                        {{"start", 60}, {"framesPerPoint", 5}, {"points", {{873, 1714}, {954, 1714}, {1034, 1714}, {1069, 1714}}}}});
}

class PlayAndSave : public EditorFixture {
protected:
    // Drops a hopper at (1.75, 4.75), then moves the cup the empty level starts with from (0,
    // -5.5) to (-3, -3.5). Other tests drag the cup from these positions, so they must change
    // together.
    void MakeLevel() {
        DragPath(TraySlot(kHopper), At(1.75f, 4.75f));
        DragPath(At(0.0f, -5.5f), At(-3.0f, -3.5f));
        // With its quotes the search matches only a whole JSON string "Wall", not a longer name
        // that contains it.
        ASSERT_EQ(session_->Level().dump().find("\"Wall\""), std::string::npos);
    }
    // Reads the file on disk rather than the engine's store, so it shows only what was really
    // written.
    std::string Prefs() const { return testsupport::ReadText(data_.Path() / "prefs.json"); }
    void PlayToThreeStars() {
        Tap(Tool(kPlay));
        ASSERT_EQ(session_->Mode(), EditorMode::Play);
        ASSERT_EQ(engine_->ActiveBuildIndex(), session_->PlayIndex());
        // The 600 frames after the last touch give the level time to play out and the stars to be
        // counted.
        Touch(Solution(), 600);
    }
};

// The test play's level list is the build's levels, not the editor's own scenes past them.
TEST_F(PlayAndSave, TheLevelListOfATestPlayHoldsOnlyTheBuildsLevels) {
    MakeLevel();
    Tap(Tool(kPlay));
    ASSERT_EQ(session_->Mode(), EditorMode::Play);
    // `true` includes inactive objects, so the list is found even while it is hidden.
    const auto* list = engine_->FindObjectOfType<VornGames::UILevelSelect>(true);
    ASSERT_NE(list, nullptr);
    const auto* loader = engine_->GetSubsystem<engine::data::DataLoader>();
    // The expected count comes from the loader's build list and not from the engine's scene count,
    // which also includes the scenes the editor adds. Scenes before kFirstLevel are not levels and
    // get no slot.
    EXPECT_EQ(list->Slots().size(), loader->GetBuildList().scenes.size() - VornGames::LevelWorlds::kFirstLevel);
}

TEST_F(PlayAndSave, EditAfterPlayGivesBackTheLevelByteForByteAndTheProgressUntouched) {
    MakeLevel();
    // Both snapshots are taken as text before the play, so that even a reordered or reformatted
    // value would show up afterwards.
    const std::string level = session_->Level().dump();
    const std::string prefs = Prefs();
    PlayToThreeStars();
    // The store is held during the test play and released on return to Edit. The checks after that
    // cover both places a leak could show: the file on disk and the key in the store.
    EXPECT_TRUE(engine_->GetPrefs().Held());
    Tap(EditorLayout::EditButton().centre);
    ASSERT_EQ(session_->Mode(), EditorMode::Edit);
    EXPECT_EQ(engine_->ActiveBuildIndex(), session_->EditIndex());
    EXPECT_EQ(session_->Level().dump(), level);
    EXPECT_FALSE(engine_->GetPrefs().Held());
    EXPECT_EQ(Prefs(), prefs) << "the test play wrote the player's progress";
    EXPECT_FALSE(engine_->GetPrefs().HasKey("BestStars_035"));
}

TEST_F(PlayAndSave, ThreeStarsKeepTheTouchesAndTheSavedLevelIsProvenThroughTheProgram) {
    MakeLevel();
    PlayToThreeStars();
    ASSERT_NE(session_->Solution(), nullptr) << session_->Status();
    Tap(EditorLayout::EditButton().centre);
    Tap(Tool(kSave));
    const std::filesystem::path file = data_.Path() / "levels" / "level_1.json";
    const std::filesystem::path solution = data_.Path() / "levels" / "level_1.solution.json";
    ASSERT_TRUE(std::filesystem::exists(file)) << session_->Status();
    ASSERT_TRUE(std::filesystem::exists(solution)) << session_->Status();
    EXPECT_NE(session_->Status().find("PROVEN"), std::string::npos) << session_->Status();

    const json saved = json::parse(std::ifstream(file));
    // Checks the level as parsed back from disk, not the session's copy in memory.
    EXPECT_FALSE(LevelCheck::HasErrors(LevelCheck::Run(kAssets, saved)));
    testsupport::TempFolder runDir{"brimful-editor-run"};
    // The program runs with a folder of its own, so the three stars can come only from the two
    // saved files and not from state of this engine.
    const apptest::Result run = apptest::RunProgram(
        runDir, "--headless --level '" + file.string() + "' --input '" + solution.string() + "' --until-settled");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["stars"], 3) << run.out;

    // EXPORT gives one file that another player's --import takes in, proven.
    const std::filesystem::path shared = session_->Export();
    ASSERT_FALSE(shared.empty()) << session_->Status();
    EXPECT_EQ(shared.parent_path(), data_.Path() / "exports");
    testsupport::TempFolder other{"brimful-editor-other"};
    const apptest::Result imported = apptest::RunProgram(other, "--import '" + shared.string() + "' --data-dir '" + other.Path().string() + "'");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("(proven)"), std::string::npos) << imported.out;
    // The single shared file is split again on import: the solution must end up in its own file
    // beside the level.
    EXPECT_TRUE(std::filesystem::exists(other / "levels" / "level_1.solution.json"));

    // The saved level opens again as it was saved.
    Open(file.string());
    // Open has replaced engine and session, so both the level and its solution must have come from
    // the files.
    EXPECT_EQ(session_->Level(), saved);
    EXPECT_NE(session_->Solution(), nullptr);
}

TEST_F(PlayAndSave, AChangeAfterTheThreeStarsDropsTheSolution) {
    MakeLevel();
    PlayToThreeStars();
    Tap(EditorLayout::EditButton().centre);
    ASSERT_NE(session_->Solution(), nullptr);
    // Picks the cup up where MakeLevel left it and moves it one unit to the right.
    DragPath(At(-3.0f, -3.5f), At(-2.0f, -3.5f));
    EXPECT_EQ(session_->Solution(), nullptr);
    Tap(Tool(kUndo));
    // The solution belongs to the level it was recorded on: an edit makes it unavailable, but
    // undoing that edit must bring it back without another play.
    EXPECT_NE(session_->Solution(), nullptr) << "the level it was recorded on is back";
}

TEST_F(PlayAndSave, SavingShowsEachProblemNamingItsElement) {
    DragPath(TraySlot(kCup), At(2.0f, -4.0f));
    Tap({930.0f, 215.0f});  // its liquid: lava, which no ball of the level has
    // The second cup keeps the name Cup2 after the first is gone, which is why the message below
    // starts with it.
    DragPath(At(0.0f, -5.5f), Bin());  // the first cup goes
    Tap(Tool(kSave));
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "levels" / "level_1.json"));
    const std::vector<std::string> problems = session_->Screen().problems;
    ASSERT_FALSE(problems.empty());
    // rfind with position 0 matches only at the very start, so the element's name has to lead the
    // line.
    EXPECT_EQ(problems.front().rfind("Cup2: the cup takes Lava", 0), 0u) << problems.front();
}

TEST(LevelFileNames, OnlyPlainNamesInsideTheLevelsFolderPass) {
    struct Case {
        std::string typed;
        std::string name;  // "" when refused
    };
    // Outer spaces are trimmed and inner ones become underscores: "my level" gives "my_level".
    // Forty characters pass and 41 do not. "nul" and "CON" are device names on Windows, refused in
    // either case. The last entry passes its length of 3 explicitly, because without it the string
    // would end at the zero byte and be the valid name "a".
    const Case cases[] = {
        {"my level", "my_level"},     {"  Tower-2 ", "Tower-2"}, {"../prefs", ""},  {"a/b", ""},
        {"..", ""},                   {".hidden", ""},           {"", ""},          {"   ", ""},
        {"-rf", ""},                  {"nul", ""},               {"CON", ""},       {"caf\xc3\xa9", ""},
        {"tab\tname", ""},            {"x.json", ""},            {std::string(41, 'a'), ""},
        {std::string(40, 'a'), std::string(40, 'a')}, {std::string("a\0b", 3), ""},
    };
    const std::filesystem::path folder = "/data/levels";
    for (const Case& c : cases) {
        std::string why;
        const auto name = LevelFileName::From(c.typed, why);
        EXPECT_EQ(name.value_or(""), c.name) << c.typed;
        if (!name) {
            EXPECT_FALSE(why.empty()) << c.typed;
            continue;
        }
        // An accepted name must resolve to a file directly in the folder, for the level and for
        // its solution.
        EXPECT_EQ(LevelFileName::LevelFile(folder, *name).parent_path(), folder);
        EXPECT_EQ(LevelFileName::SolutionFile(folder, *name).parent_path(), folder);
    }
}

TEST_F(PlayAndSave, ARefusedNameWritesNothing) {
    const auto result = session_->Save("../../escape");
    EXPECT_FALSE(result.saved);
    // Not even the folder may appear, so the name has to be refused before anything is created.
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "levels"));
    // Where the name would lead if it were followed: two steps up from the levels folder is the
    // parent of the data folder.
    EXPECT_FALSE(std::filesystem::exists(data_.Path().parent_path() / "escape.json"));
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

TEST_F(PlayAndSave, ASavedLevelIsInMyLevelsAndPlaysLikeAShippedOneKeepingItsOwnBestStars) {
    MakeLevel();
    PlayToThreeStars();
    Tap(EditorLayout::EditButton().centre);
    Tap(Tool(kSave));
    std::string why;
    ASSERT_TRUE(session_->OpenMyLevels(why)) << why;
    session_->ShowEdit();
    engine_->RunFrames(2);
    ASSERT_EQ(session_->Mode(), EditorMode::MyLevels);
    const auto saved = session_->SavedLevels();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "level_1");
    EXPECT_TRUE(saved[0].proven);
    // The three stars of the editor's test play do not count for the saved level; it starts at 0
    // until played from the list.
    EXPECT_EQ(saved[0].bestStars, 0);

    Tap({540.0f, 2040.0f});  // its row
    ASSERT_EQ(session_->Mode(), EditorMode::Play);
    // Its hint is its own proven solution, drawn at once, with no search asked.
    auto* hint = engine_->FindObjectOfType<VornGames::UIHintButton>();
    ASSERT_NE(hint, nullptr);
    hint->ShowHint();
    // Not waiting means the hint was at hand when asked for, with no search running.
    EXPECT_FALSE(hint->Waiting());
    EXPECT_TRUE(hint->Ghost()) << "the saved solution's first stroke";
    Touch(Solution(), 600);
    Tap(EditorLayout::EditButton().centre);  // MINE, back to the list
    ASSERT_EQ(session_->Mode(), EditorMode::MyLevels);
    EXPECT_EQ(session_->SavedLevels()[0].bestStars, 3);
    EXPECT_NE(Prefs().find("MyLevelStars_level_1"), std::string::npos) << "kept on disk, under its own key";
    // The build's levels use a key padded to three digits, so index 7 would give BestStars_007. A
    // saved level runs in the play scene, which has such an index, yet must leave no stars under
    // it.
    EXPECT_EQ(Prefs().find(fmt::format("BestStars_{:03d}", session_->PlayIndex())), std::string::npos);

    // A copy taken before leaving the list, to compare with the level the editor shows after MAKE.
    const json made = session_->Level();
    Tap({250.0f, 150.0f});  // MAKE: back to the level being made, nothing lost
    ASSERT_EQ(session_->Mode(), EditorMode::Edit);
    EXPECT_EQ(session_->Level(), made);
}

}  // namespace
}  // namespace editortest
