// Every shipped level's recorded solution, replayed through the program as
// `brimful --headless --scene N --input assets/solutions/NNN.json --until-settled`,
// still earns its three stars. A level that stops being solvable fails here.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

// The build indices that have a solution file named after them (003.json).
std::vector<int> SolvedLevels() {
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "solutions")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem.size() != 3 ||
            !std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        levels.push_back(std::stoi(stem));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string SolutionFile(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", level);
    return (kAssets / "solutions" / name).string();
}

class Solution : public testing::TestWithParam<int> {};

// A returning player: the nickname is chosen, so the first-run popup stays shut.
void StoreNickname(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    testsupport::WriteText(data / "prefs.json", R"({"ints": {}, "strings": {"Nickname": "Tester"}})");
}

TEST_P(Solution, EarnsThreeStars) {
    const int level = GetParam();
    apptest::TempFolder dir;
    StoreNickname(dir / "data");
    const apptest::Result r = apptest::RunProgram(
        dir, "--headless --scene " + std::to_string(level) + " --input '" + SolutionFile(level) +
                 "' --until-settled --data-dir '" + (dir / "data").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json line = nlohmann::json::parse(r.out);
    EXPECT_GT(line.at("total").get<int>(), 0) << "a level without balls proves nothing: " << r.out;
    EXPECT_EQ(line.at("stars").get<int>(), 3) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, Solution, testing::ValuesIn(SolvedLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(Solutions, EveryLevelOfTheBuildHasOne) {
    std::ifstream file(kAssets / "build.json");
    const nlohmann::json build = nlohmann::json::parse(file);
    const std::vector<int> solved = SolvedLevels();
    const int scenes = static_cast<int>(build.at("scenes").size());
    ASSERT_GE(scenes, 3 + 30) << "logo, loading, the tutorial and at least thirty levels";
    for (int level = 2; level < scenes; ++level)
        EXPECT_TRUE(std::binary_search(solved.begin(), solved.end(), level)) << "build index " << level << " has no solution";
}

}  // namespace
