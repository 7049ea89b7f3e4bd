// Taking a shared level in: each kind of bad file is refused in one line and
// leaves the saved levels as they were; a good one joins them.

#include "tests/editor/EditorFixture.h"

#include "game/editor/LevelImport.h"

#include <sys/stat.h>

#include <fstream>

namespace editortest {
namespace {

using VornGames::Editor::LevelImport;

// A missing or unreadable file makes the parse throw, so a test stops here instead of going on
// with a blank level.
json EmptyLevel() { return json::parse(std::ifstream(kAssets / "editor" / "empty.json")); }

// A level of the empty one with `extra` objects added to its "Level".
json LevelWith(const json& extra) {
    json level = EmptyLevel();
    // Walks by reference so that the pieces land in `level` itself, after the children it already
    // has.
    for (json& o : level["objects"])
        if (o.value("name", "") == "Level")
            for (const json& e : extra) o["children"].push_back(e);
    return level;
}

// With the error_code a missing folder gives an empty list instead of an exception. The names are
// sorted because directory order is unspecified, and callers compare whole lists.
std::vector<std::string> Files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LevelImport, RefusesEachKindOfBadFileInOneLineAndKeepsNothing) {
    testsupport::TempFolder dir{"brimful-import"};
    const std::filesystem::path levels = dir / "levels";
    std::filesystem::create_directories(levels);
    testsupport::WriteText(levels / "kept.json", "{}");  // what was there before stays so

    // 2001 added pieces are over the limit of 2000 whatever the empty level already holds.
    json many = json::array();
    for (int i = 0; i < 2001; ++i) many.push_back({{"name", fmt::format("Piece{}", i)}, {"position", {0, 0}}});
    json named = EmptyLevel();
    // A name that would climb out of the levels folder if it were used as a path.
    named["name"] = "../../outside";
    // Emptying the children of "Level" takes the cup away and leaves the rest of the file well
    // formed.
    json noCup = EmptyLevel();
    for (json& o : noCup["objects"])
        if (o.value("name", "") == "Level") o["children"] = json::array();
    struct Case {
        const char* file;
        std::string text;
        const char* says;
    };
    // `says` is only a fragment of the expected line, enough to show that the file was refused for
    // the intended reason. In large.json the spaces follow a complete level and JSON allows
    // trailing whitespace, so size alone is wrong with it: kMaxBytes spaces plus the level is
    // always over the limit.
    const Case cases[] = {
        {"damaged.json", "{\"name\": \"x\", \"objects\": [", "damaged"},
        {"not_a_level.json", "[1, 2, 3]", "damaged"},
        {"no_objects.json", "{\"format\": \"brimful-level\", \"level\": 7}", "holds no level"},
        {"large.json", EmptyLevel().dump() + std::string(LevelImport::kMaxBytes, ' '), "larger than 1 MiB"},
        {"crowded.json", LevelWith(many).dump(), "at most 2000"},
        {"unknown.json", LevelWith(json::array({{{"name", "X"}, {"components", {{{"type", "NoSuchThing"}}}}}})).dump(), "\"NoSuchThing\""},
        {"demo_type.json", LevelWith(json::array({{{"name", "X"}, {"components", {{{"type", "MeshDrawer"}}}}}})).dump(), "\"MeshDrawer\""},
        {"demo_template.json", LevelWith(json::array({{{"template", "PoolCube"}, {"name", "X"}}})).dump(), "template \"PoolCube\""},
        {"bad_name.json", named.dump(), "its name"},
        {"no_cup.json", noCup.dump(), "no cup"},
        {"bad_solution.json", json({{"format", "brimful-level"}, {"level", EmptyLevel()}, {"solution", {{"frames", 3}}}}).dump(), "solution"},
    };
    for (const Case& c : cases) {
        testsupport::WriteText(dir / c.file, c.text);
        const auto result = LevelImport::Import(kAssets, levels, dir / c.file);
        EXPECT_FALSE(result.imported) << c.file;
        EXPECT_NE(result.line.find(c.says), std::string::npos) << c.file << ": " << result.line;
        EXPECT_EQ(result.line.find('\n'), std::string::npos) << c.file;
        // Comparing the whole listing catches a stray file left by a refused import as well as the
        // loss of kept.json.
        EXPECT_EQ(Files(levels), std::vector<std::string>{"kept.json"}) << c.file;
    }
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // An import that treated it as a plain file would hang the test rather than fail it.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    EXPECT_FALSE(LevelImport::Import(kAssets, levels, dir / "fifo.json").imported);
    EXPECT_FALSE(LevelImport::Import(kAssets, levels, dir / "missing.json").imported);
    EXPECT_EQ(Files(levels), std::vector<std::string>{"kept.json"});
}

TEST(LevelImport, APlainLevelFileJoinsTheSavedLevelsUnderAFreeName) {
    testsupport::TempFolder dir{"brimful-import"};
    // Not created here, unlike in the test above: the first import has to make the folder itself.
    const std::filesystem::path levels = dir / "levels";
    json level = LevelWith(json::array({{{"template", "WaterBall"}, {"name", "Water1"}, {"position", {0, 2}}}}));
    testsupport::WriteText(dir / "in.json", level.dump());
    const auto first = LevelImport::Import(kAssets, levels, dir / "in.json");
    ASSERT_TRUE(first.imported) << first.line;
    EXPECT_EQ(first.name, "my_level");
    // The same file again: the second import must pick a new name with a suffix and not overwrite
    // the first. Neither name comes from the file name, in.json.
    const auto second = LevelImport::Import(kAssets, levels, dir / "in.json");
    ASSERT_TRUE(second.imported) << second.line;
    EXPECT_EQ(second.name, "my_level_2");
    EXPECT_EQ(Files(levels), (std::vector<std::string>{"my_level.json", "my_level_2.json"}));
}

}  // namespace
}  // namespace editortest
