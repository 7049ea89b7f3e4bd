// The template loader: any template file loads whole or is rejected with one
// clear line, leaving the template scene as it was; templates never run hooks.
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTypes.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = fuzzing::AssetsCopy();
    fuzzing::WriteInput(dir / "templates" / "Fuzz.json", data, size);
    const engine::LogCapture quiet;
    fuzzing::Hooks::count = 0;  // the last input's engine counted its destruction
    engine::Engine engine;
    fuzzing::RegisterTypes(engine);
    engine::data::DataLoader& loader = engine::data::InstallLoaders(engine, dir);
    for (const char* name : {"Slot", "Pair", "Self", "Panel"}) (void)engine.LoadTemplate(name);
    const std::size_t before = engine.GetTemplateScene().Objects().size();

    engine::GameObject* root = nullptr;
    try {
        root = &loader.LoadTemplateFile("Fuzz");
    } catch (const engine::LoadError& e) {
        if (!fuzzing::OneLine(e.what())) __builtin_trap();
        if (engine.GetTemplateScene().Objects().size() != before) __builtin_trap();
    }
    if (fuzzing::Hooks::count != 0) __builtin_trap();
    if (root) {
        // A copy placed in the live scene comes to life with its references remapped.
        (void)engine.Instantiate(*root);
        engine.RunFrames(2);
    }
    return 0;
}
