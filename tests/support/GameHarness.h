#pragma once
// The game as the program runs it, for tests: the engine built by GameSetup
// (every subsystem, every type), headless fixed 1/60 s frames, the real assets
// folder for templates, layers and data assets, and a fresh data folder.
//
//   GameHarness game;
//   game.Load(FixturePath("game/input/fixtures/one_cup.json"));
//   game.Play(R"({"touches": [...]})");   // a touch timeline, frame 0 = next frame
//   game.RunFrames(120);

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/input/TouchTimeline.h"
#include "game/GameSetup.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gametest {

// A file under tests/, such as "game/input/fixtures/one_cup.json".
inline std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(BRIMFUL_TEST_DATA_DIR) / relative;
}

class GameHarness {
public:
    explicit GameHarness(std::uint32_t seed = 1) {
        engine::EngineConfig config;
        config.assetsFolder = BRIMFUL_ASSETS_DIR;
        config.dataFolder = data_.Path();
        config.headless = true;
        config.seed = seed;
        engine_ = VornGames::CreateEngine(config);
    }
    ~GameHarness() { engine_.reset(); }  // before its data folder goes
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    [[nodiscard]] engine::Engine& Engine() { return *engine_; }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return data_.Path(); }

    // Loads a scene file from outside assets/ (a fixture) now; false when it did not load.
    bool Load(const std::filesystem::path& sceneFile) {
        auto& loader = *engine_->GetSubsystem<engine::data::DataLoader>();
        return engine_->LoadSceneNow(loader.SceneFileOutside(sceneFile));
    }
    // Loads build index `index` of assets/build.json now.
    bool LoadBuildIndex(int index) { return engine_->LoadSceneNow(index); }

    // Replays a touch timeline (JSON text in the assets/solutions format) from the next frame.
    void Play(const std::string& timelineJson) {
        VornGames::UseTimeline(*engine_, engine::TouchTimeline::Parse(timelineJson, "timeline"));
    }
    void PlayFile(const std::filesystem::path& timelineFile) {
        VornGames::UseTimeline(*engine_, engine::TouchTimeline::Load(timelineFile));
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine_->RunFrame();
    }

private:
    testsupport::TempFolder data_{"brimful-game"};
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace gametest
