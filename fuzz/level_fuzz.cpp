// A level file of the game's own components, loaded through the engine the
// program builds (its types, subsystems, templates and data assets): any file is
// built whole or rejected with one clear line leaving nothing live, and a level
// that loads plays a second of frames with every hook of the game.
#include "fuzz/FuzzFolder.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = fuzzing::GameAssetsCopy();
    fuzzing::WriteInput(dir / "scenes" / "fuzz.json", data, size);
    const engine::LogCapture quiet;
    engine::EngineConfig config;
    config.assetsFolder = dir;
    const auto engine = VornGames::CreateEngine(config);
    engine->GetSubsystem<engine::Renderer>()->SetFramesWanted(false);
    auto& loader = *engine->GetSubsystem<engine::data::DataLoader>();

    // Built aside first: only the loader's own error may come out.
    bool valid = true;
    {
        engine::data::ScratchScene scratch(*engine, "fuzz");
        try {
            loader.BuildScene(scratch.Get(), "scenes/fuzz.json");
        } catch (const engine::LoadError& e) {
            if (!fuzzing::OneLine(e.what())) __builtin_trap();
            valid = false;
        }
    }
    const std::size_t handlesAside = engine->GetRegistry().LiveCount();

    // Then as the game opens a level: build index 2, the level stored to open,
    // so the level manager keeps it.
    const bool loaded = engine->LoadSceneNow(loader.SceneFile("scenes/fuzz.json"), 2);
    if (loaded != valid) __builtin_trap();
    if (!loaded) {
        if (!engine->GetActiveScene().Objects().empty() || !engine->GetPersistentScene().Objects().empty()) __builtin_trap();
        if (engine->GetRegistry().LiveCount() != handlesAside) __builtin_trap();  // nothing of it is live
        return 0;
    }
    engine->RunFrames(60);
    engine->Quit();
    return 0;
}
