// `brimful --level FILE.json` plays a level file from anywhere, without adding
// it to the build: headless with a solution, a screenshot and RETRY, in a
// window with --record, and its errors name the file.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using apptest::Result;
using apptest::RunProgram;
using apptest::TempFolder;
using apptest::WriteText;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

// Level 3 copied out of the assets folder under another name.
std::filesystem::path LevelOutside(const TempFolder& dir) {
    // The name differs from level_003 on purpose: a result that says "my_level" shows that this
    // file was played and not the level of the build.
    const auto file = dir / "mine" / "my_level.json";
    // copy_file doesn't create missing folders, so the parent has to exist first.
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(kAssets / "scenes" / "level_003.json", file);
    return file;
}

// The single quotes keep a path with spaces one argument on the command line; the path itself must
// not contain a single quote.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(LevelFile, PlaysHeadlessWithASolutionAndAScreenshot) {
    TempFolder dir;
    const auto level = LevelOutside(dir);
    const auto shot = dir / "shot.png";
    const Result r = RunProgram(dir, "--headless --level " + Quoted(level) + " --input " +
                                         Quoted(kAssets / "solutions" / "003.json") + " --until-settled --screenshot " +
                                         Quoted(shot));
    // Stops here on a failed run, because parsing an empty output as JSON would throw and hide the
    // program's own error text.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line.at("scene"), "my_level");
    EXPECT_EQ(line.at("stars"), 3) << r.out;
    // file_size throws when the file is missing, so this covers both a screenshot never written
    // and an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg" / "brimful" / "prefs.json")) << "a level file keeps nothing";
}

TEST(LevelFile, RetryPlaysTheFileAgain) {
    TempFolder dir;
    const auto level = LevelOutside(dir);
    // Starts from the shipped solution and replaces only its "frames", so whatever else it holds
    // still plays and fills the cup before the button is pressed.
    nlohmann::json timeline = nlohmann::json::parse(std::ifstream(kAssets / "solutions" / "003.json"));
    // RETRY, bottom left, once the ten balls are in.
    timeline["frames"] = {{{"frame", 400}, {"touches", {{{"id", 0}, {"phase", "Began"}, {"x", 150}, {"y", 150}}}}},
                          {{"frame", 401}, {"touches", {{{"id", 0}, {"phase", "Ended"}, {"x", 150}, {"y", 150}}}}}};
    WriteText(dir / "retry.json", timeline.dump());
    // Both runs use the same timeline and differ only in length: 399 frames end before the press
    // at frame 400, and 420 frames end shortly after the release at 401.
    const Result before = RunProgram(dir, "--headless --level " + Quoted(level) + " --input " + Quoted(dir / "retry.json") +
                                              " --frames 399");
    const Result after = RunProgram(dir, "--headless --level " + Quoted(level) + " --input " + Quoted(dir / "retry.json") +
                                             " --frames 420");
    ASSERT_EQ(after.status, 0) << after.err;
    // The 10 collected before the press give the 0 below its meaning: the count was there and
    // RETRY cleared it.
    EXPECT_EQ(nlohmann::json::parse(before.out).at("collected"), 10) << before.out;
    const auto line = nlohmann::json::parse(after.out);
    // RETRY has to load the given file again, not a scene of the build, so the name stays that of
    // the file.
    EXPECT_EQ(line.at("scene"), "my_level") << after.out;
    EXPECT_EQ(line.at("collected"), 0) << "the level started again: " << after.out;
}

TEST(LevelFile, RecordsInAWindow) {
    TempFolder dir;
    const auto level = LevelOutside(dir);
    // Without --headless the program takes its window path; SDL's dummy drivers let that work on a
    // machine with no display or sound device. --frames 3 ends the run without anyone closing the
    // window.
    const Result r = RunProgram(dir, "--level " + Quoted(level) + " --record " + Quoted(dir / "rec.json") + " --frames 3",
                                "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "rec.json"));
    EXPECT_EQ(nlohmann::json::parse(r.out).at("scene"), "my_level");
}

TEST(LevelFile, ErrorsNameTheFile) {
    TempFolder dir;
    const auto bad = dir / "bad.json";
    // Well-formed JSON with a name and an object, so the run gets past parsing and fails on the
    // component type, at index 0 of A's components.
    WriteText(bad, R"({"name": "bad", "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    const Result broken = RunProgram(dir, "--headless --level " + Quoted(bad));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find(bad.string() + ": \"A\" field \"components[0].type\": unknown component type \"Nope\""),
              std::string::npos)
        << broken.err;
    const Result missing = RunProgram(dir, "--headless --level " + Quoted(dir / "none.json"));
    // A file that is there but can't be loaded ends with 1, as above; a path that doesn't exist
    // counts as a command-line error and ends with 2.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "brimful: --level " + (dir / "none.json").string() + ": no such file\n");
    // The same bad file alone gives 1, so the 2 here comes from the two options clashing and not
    // from the file's content.
    EXPECT_EQ(RunProgram(dir, "--headless --scene 3 --level " + Quoted(bad)).status, 2) << "one start scene at a time";
}

}  // namespace

namespace {

// The README's "Making a level" shows a whole small level and its solution: they play, for three stars.
TEST(LevelFile, TheReadmesSmallLevelEarnsItsStars) {
    // The README is looked up beside the assets folder. A trailing slash in BRIMFUL_ASSETS_DIR
    // would make parent_path the assets folder itself.
    const std::string readme = apptest::ReadText(kAssets.parent_path() / "README.md");
    const auto section = readme.find("## Making a level");
    ASSERT_NE(section, std::string::npos);
    std::vector<std::string> blocks;
    // Searches from the heading on and stops after two blocks, so JSON examples elsewhere in the
    // README are not picked up.
    for (auto at = readme.find("```json\n", section); at != std::string::npos && blocks.size() < 2;
         at = readme.find("```json\n", at + 1)) {
        // The opening fence is 8 characters long: three backticks, "json" and the newline. The
        // block runs from there up to the newline before the closing fence.
        const auto begin = at + 8;
        blocks.push_back(readme.substr(begin, readme.find("\n```", begin) - begin));
    }
    // Must be an ASSERT, since both blocks are indexed below. Their order in the README matters:
    // the level first, then its solution.
    ASSERT_EQ(blocks.size(), 2u) << "a level and its solution";
    TempFolder dir;
    WriteText(dir / "level.json", blocks[0]);
    WriteText(dir / "solution.json", blocks[1]);
    const Result r = RunProgram(dir, "--headless --level " + Quoted(dir / "level.json") + " --input " +
                                         Quoted(dir / "solution.json") + " --until-settled");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto line = nlohmann::json::parse(r.out);
    EXPECT_GT(line.at("total"), 0);
    EXPECT_EQ(line.at("stars"), 3) << r.out;
}

}  // namespace
