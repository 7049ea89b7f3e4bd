// The data-asset loader: any asset file gives an asset with its fields set or
// one clear line.
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTypes.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = fuzzing::AssetsCopy();
    fuzzing::WriteInput(dir / "data" / "Fuzz.json", data, size);
    const engine::LogCapture quiet;
    fuzzing::Hooks::count = 0;  // the last input's engine counted its destruction
    engine::Engine engine;
    fuzzing::RegisterTypes(engine);
    (void)engine::data::InstallLoaders(engine, dir);
    try {
        const auto asset = engine.LoadAsset("Fuzz");
        if (!asset || asset->GetName() != "Fuzz") __builtin_trap();
        // Asked again, the same shared instance.
        if (engine.LoadAsset("Fuzz") != asset) __builtin_trap();
    } catch (const engine::LoadError& e) {
        if (!fuzzing::OneLine(e.what())) __builtin_trap();
    }
    if (fuzzing::Hooks::count != 0) __builtin_trap();
    return 0;
}
