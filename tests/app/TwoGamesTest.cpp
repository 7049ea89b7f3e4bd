// Two games started at once on one data folder: the second is refused in one
// line, so no best star either of them saved is lost to the other's write.

#include "ProgramRun.h"
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Run {
    int status = -1;
    std::string err;
};

// Plays levels 3 and 4 from their solutions at the same moment on `data`.
std::pair<Run, Run> PlayTwoAtOnce(const apptest::TempFolder& dir, const std::filesystem::path& data) {
    const auto play = [&](int level) {
        const std::string n = std::to_string(level);
        return "( '" BRIMFUL_BINARY "' --headless --scene " + n + " --input '" BRIMFUL_ASSETS_DIR "/solutions/00" + n +
               ".json' --until-settled --data-dir '" + data.string() + "' >/dev/null 2>'" + (dir / ("err" + n)).string() +
               "' </dev/null; echo $? >'" + (dir / ("status" + n)).string() + "' ) &";
    };
    const std::string command = play(3) + " " + play(4) + " wait";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const auto read = [&](int level) {
        const std::string n = std::to_string(level);
        return Run{std::stoi(apptest::ReadText(dir / ("status" + n))), apptest::ReadText(dir / ("err" + n))};
    };
    return {read(3), read(4)};
}

TEST(TwoGames, OnOneDataFolderNeverLoseABestStarTheOtherSaved) {
    int refused = 0;
    for (int pair = 0; pair < 20; ++pair) {
        apptest::TempFolder dir;
        const auto data = dir / "data";
        const auto [three, four] = PlayTwoAtOnce(dir, data);
        engine::PreferenceStore::IntMap ints;
        engine::PreferenceStore::StringMap strings;
        ASSERT_TRUE(engine::PreferenceStore::Parse(apptest::ReadText(data / "prefs.json"), ints, strings)) << "pair " << pair;
        for (const auto& [level, run] : {std::pair{3, three}, std::pair{4, four}}) {
            const std::string key = "BestStars_00" + std::to_string(level);
            if (run.status == 0) {
                EXPECT_EQ(ints[key], 3) << "pair " << pair << ": level " << level << " saved its stars and kept them";
                continue;
            }
            ++refused;
            EXPECT_EQ(run.status, 1) << "pair " << pair << ": " << run.err;
            EXPECT_EQ(testsupport::CountLines(run.err), 1) << run.err;
            EXPECT_NE(run.err.find("is held by another brimful"), std::string::npos) << run.err;  // (pid N) once it wrote it
            EXPECT_FALSE(ints.contains(key)) << "a refused game writes nothing";
        }
        EXPECT_TRUE(three.status == 0 || four.status == 0) << "pair " << pair << ": one of them plays";
    }
    RecordProperty("refused", refused);
}

}  // namespace
