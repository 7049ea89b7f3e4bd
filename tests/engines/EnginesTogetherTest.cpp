// Several engines alive at once in one process, stepped in turn on one thread or
// each on a thread of its own, each replaying a level's recorded solution. Every
// one must end exactly as that level ends when the program plays it alone in a
// fresh process: no engine sees another's singletons, events, caches or pools.

#include "app/HeadlessRun.h"
#include "app/LevelProbe.h"
#include "app/Options.h"
#include "app/SettleWatch.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "game/GameSetup.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

std::filesystem::path SolutionFile(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.json", level);
    return kAssets / "solutions" / name;
}

// A returning player: the nickname is chosen, so the first-run popup stays shut.
void StoreNickname(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    testsupport::WriteText(data / "prefs.json", R"({"ints": {}, "strings": {"Nickname": "Tester"}})");
}

// The summary line of `brimful --headless --scene N --input ... --until-settled`,
// run as its own process: what "alone" means.
std::string FreshProcessLine(int level) {
    testsupport::TempFolder dir{"brimful-alone"};
    StoreNickname(dir / "data");
    const auto out = dir / "stdout.txt";
    const std::string command = "XDG_DATA_HOME='" + (dir / "xdg").string() + "' '" BRIMFUL_BINARY "' --headless --scene " +
                                std::to_string(level) + " --input '" + SolutionFile(level).string() +
                                "' --until-settled --data-dir '" + (dir / "data").string() + "' >'" + out.string() +
                                "' 2>/dev/null </dev/null";
    const int raw = std::system(command.c_str());
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) return "program failed on level " + std::to_string(level);
    return testsupport::ReadText(out);
}

// Each level's lone line, worked out once for the whole program (in parallel).
const std::string& AloneLine(int level) {
    static std::mutex mutex;
    static std::map<int, std::string> lines;
    const std::lock_guard lock(mutex);
    if (lines.empty()) {
        std::vector<std::thread> runs;
        std::map<int, std::string> found;
        std::mutex foundMutex;
        for (int l = 3; l <= 10; ++l)
            runs.emplace_back([l, &found, &foundMutex] {
                std::string line = FreshProcessLine(l);
                const std::lock_guard inner(foundMutex);
                found[l] = std::move(line);
            });
        for (auto& t : runs) t.join();
        lines = std::move(found);
    }
    if (!lines.count(level)) lines[level] = FreshProcessLine(level);
    return lines.at(level);
}

// One engine playing one level's solution to the end, a frame at a time, the way
// the program's headless run does.
class LevelPlay {
public:
    explicit LevelPlay(int level) : level_(level) {
        StoreNickname(data_.Path());
        engine::EngineConfig config;
        config.assetsFolder = kAssets;
        config.dataFolder = data_.Path();
        config.headless = true;
        engine_ = VornGames::CreateEngine(config);
    }
    ~LevelPlay() { engine_.reset(); }  // before its data folder goes
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    void Start() {
        app::Options options;
        options.headless = true;
        options.scene = level_;
        std::ostringstream err;
        started_ = app::LoadStartScene(*engine_, options, err) == 0;
        if (started_) VornGames::UseTimeline(*engine_, engine::TouchTimeline::Load(SolutionFile(level_)));
        done_ = !started_;
    }
    // One frame; false once the level has settled (or gave up at two minutes).
    bool Step() {
        if (done_) return false;
        engine_->RunFrame();
        ++frames_;
        watch_.Observe(engine_->GetTime().deltaTime, probe_.BallsAtRest(*engine_) && !VornGames::TimelinePlaying(*engine_));
        done_ = watch_.Settled() || frames_ >= app::SettleWatch::kMaxFrames || engine_->QuitRequested();
        return !done_;
    }
    void PlayToEnd() {
        while (Step()) {
        }
    }
    [[nodiscard]] std::string Line() {
        if (!started_) return "level " + std::to_string(level_) + " did not start";
        return app::Summarize(*engine_, frames_).ToJsonLine() + "\n";
    }
    [[nodiscard]] int Level() const { return level_; }

private:
    int level_;
    testsupport::TempFolder data_{"brimful-together"};
    std::unique_ptr<engine::Engine> engine_;
    app::SettleWatch watch_;
    app::LevelProbe probe_;
    std::int64_t frames_ = 0;
    bool started_ = false;
    bool done_ = false;
};

struct Together {
    const char* name;
    std::vector<int> levels;  // one engine each, all alive at once
    bool threads;             // each engine on a thread of its own
};

void PrintTo(const Together& c, std::ostream* os) { *os << c.name; }

class EnginesTogether : public testing::TestWithParam<Together> {};

TEST_P(EnginesTogether, EachEndsAsItsLevelDoesAlone) {
    const Together& c = GetParam();
    std::vector<std::unique_ptr<LevelPlay>> plays;
    for (int level : c.levels) plays.push_back(std::make_unique<LevelPlay>(level));
    std::vector<std::string> lines(plays.size());
    if (c.threads) {
        // Every engine has loaded its level before any of them plays a frame.
        std::barrier loaded(static_cast<std::ptrdiff_t>(plays.size()));
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < plays.size(); ++i)
            threads.emplace_back([&, i] {
                plays[i]->Start();
                loaded.arrive_and_wait();
                plays[i]->PlayToEnd();
                lines[i] = plays[i]->Line();
            });
        for (auto& t : threads) t.join();
    } else {
        for (auto& play : plays) play->Start();
        bool any = true;
        while (any) {
            any = false;
            for (auto& play : plays) any = play->Step() || any;
        }
        for (std::size_t i = 0; i < plays.size(); ++i) lines[i] = plays[i]->Line();
    }
    for (std::size_t i = 0; i < plays.size(); ++i)
        EXPECT_EQ(lines[i], AloneLine(plays[i]->Level())) << "engine " << i << " on level " << plays[i]->Level();
}

INSTANTIATE_TEST_SUITE_P(
    Engines, EnginesTogether,
    testing::Values(Together{"TwoOnOneThreadSameLevel", {3, 3}, false},
                    Together{"TwoOnOneThread", {3, 4}, false},
                    Together{"TwoOnTwoThreads", {5, 6}, true},
                    Together{"EightOnOneThread", {3, 4, 5, 6, 7, 8, 9, 10}, false},
                    Together{"EightOnEightThreads", {3, 4, 5, 6, 7, 8, 9, 10}, true}),
    [](const testing::TestParamInfo<Together>& info) { return std::string(info.param.name); });

}  // namespace
