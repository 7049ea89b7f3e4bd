#pragma once
// Plays a shipped level in this process as `brimful --headless --scene N --input
// T --until-settled` does, as a returning player, for the tests that replay
// many variants of a level's touches.

#include "app/HeadlessRun.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

inline const std::filesystem::path kShippedAssets = BRIMFUL_ASSETS_DIR;

// Build index `index` loaded in a fresh headless engine that draws nothing.
inline std::unique_ptr<engine::Engine> OpenLevel(int index) {
    engine::EngineConfig config;
    config.assetsFolder = kShippedAssets;
    config.headless = true;
    auto engine = VornGames::CreateEngine(config);
    if (auto* renderer = engine->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
    engine->GetPrefs().SetString("Nickname", "Tester");
    engine->GetPrefs().SetInt("Scene", index);  // as --scene N: the level manager keeps it open
    EXPECT_TRUE(engine->LoadSceneNow(index)) << "build index " << index;
    return engine;
}

// The level played with `timeline` (assets/solutions JSON) until it settles.
inline app::RunSummary PlayLevel(int index, const nlohmann::json& timeline) {
    auto engine = OpenLevel(index);
    VornGames::UseTimeline(*engine, engine::TouchTimeline::Parse(timeline.dump(), "timeline"));
    return app::RunHeadless(*engine, app::HeadlessStop{std::nullopt, true});
}

// Every level of the build: indexes 2 and up.
inline std::vector<int> BuildLevels() {
    const nlohmann::json build = nlohmann::json::parse(std::ifstream(kShippedAssets / "build.json"));
    std::vector<int> levels;
    for (int i = 2; i < static_cast<int>(build.at("scenes").size()); ++i) levels.push_back(i);
    return levels;
}

}  // namespace apptest
