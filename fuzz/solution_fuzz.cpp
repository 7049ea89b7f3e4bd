// A recorded solution replayed on a shipped level: any file is a timeline or
// one clear line, and any timeline the reader accepts (touches anywhere, at any
// frame, several fingers) plays through the game's drawing, lines and ink
// without a fault. The replay is cut at ten seconds of frames.
#include "fuzz/FuzzFolder.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"
#include "engine/input/TouchTimeline.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TouchTimeline timeline;
    try {
        timeline = engine::TouchTimeline::Parse(text, "solutions/003.json");
    } catch (const engine::LoadError& e) {
        if (!fuzzing::OneLine(e.what())) __builtin_trap();
        return 0;
    }
    const engine::LogCapture quiet;
    engine::EngineConfig config;
    config.assetsFolder = fuzzing::GameAssetsCopy();
    const auto engine = VornGames::CreateEngine(config);
    engine->GetSubsystem<engine::Renderer>()->SetFramesWanted(false);
    engine->GetPrefs().SetInt("Scene", 3);
    if (!engine->LoadSceneNow(3)) __builtin_trap();  // the shipped level loads
    std::int64_t last = 0;
    for (const engine::TouchEvent& e : timeline.Events()) last = std::max(last, e.frame);
    VornGames::UseTimeline(*engine, std::move(timeline));
    engine->RunFrames(static_cast<int>(std::min<std::int64_t>(last + 2, 600)));
    engine->Quit();
    return 0;
}
