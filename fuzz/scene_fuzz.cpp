// The scene loader: any scene file is built whole or rejected with one clear
// line, and a rejected scene leaves no object behind and runs no hook.
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTypes.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = fuzzing::AssetsCopy();
    fuzzing::WriteInput(dir / "scenes" / "fuzz.json", data, size);
    const engine::LogCapture quiet;
    fuzzing::Hooks::count = 0;  // the last input's engine counted its destruction
    engine::Engine engine;
    fuzzing::RegisterTypes(engine);
    engine::data::DataLoader& loader = engine::data::InstallLoaders(engine, dir);

    // Built aside first: only the loader's own error may come out.
    bool valid = true;
    {
        engine::data::ScratchScene scratch(engine, "fuzz");
        try {
            loader.BuildScene(scratch.Get(), "scenes/fuzz.json");
        } catch (const engine::LoadError& e) {
            if (!fuzzing::OneLine(e.what())) __builtin_trap();
            valid = false;
        }
    }
    if (fuzzing::Hooks::count != 0) __builtin_trap();  // nothing built aside is live

    // Then as a game loads it.
    std::vector<engine::SceneEntry> build;
    build.push_back(loader.SceneFile("scenes/fuzz.json"));
    engine.SetBuildList(std::move(build));
    const bool loaded = engine.LoadSceneNow(0);
    if (loaded != valid) __builtin_trap();
    if (!loaded && (!engine.GetActiveScene().Objects().empty() || fuzzing::Hooks::count != 0)) __builtin_trap();
    if (loaded) engine.RunFrames(2);
    return 0;
}
