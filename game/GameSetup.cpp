#include "game/GameSetup.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/SdlTouchSource.h"
#include "engine/path/PathTypes.h"
#include "engine/press/PressQuery.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics3d/Physics3DTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "game/demos/DemoTypes.h"
#include "game/editor/EditorSession.h"
#include "game/editor/EditorTypes.h"
#include "game/save/SaveTypes.h"
#include "game/framework/FrameworkTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/input/InputTypes.h"
#include "game/ui/GameUiTypes.h"
#include "game/utils/UtilsTypes.h"

namespace VornGames {
namespace {

// The layers a finger's query looks at. An edge collider has no width, so a query
// never hits it: on one of these layers it is almost surely a mistake.
void WarnOfEdgesOnQueryLayers(engine::data::DataLoader& loader) {
    loader.AddObjectCheck([&loader](const engine::GameObject& object, const engine::data::CheckWarn& warn) {
        if (!object.GetComponent<engine::EdgeCollider2D>()) return;
        const std::string layer(loader.Layers().LayerToName(object.GetLayer()));
        if (layer == "Draggable" || layer == "Draw Layer" || layer == "Block Raycast") {
            warn("layer", "an EdgeCollider2D on the query layer \"" + layer + "\" is never hit by a finger");
        }
    });
}

// Escape quits (as the README says) and F11 toggles full screen.
void OnKey(engine::Engine& engine, const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    if (key.keysym.sym == SDLK_ESCAPE) {
        engine.Quit();
        return;
    }
    if (key.keysym.sym == SDLK_F11) {
        if (engine::WindowBackend* window = engine::WindowBackend::Find(engine)) window->ToggleFullscreen();
    }
}

// A level file dropped on the window joins the saved levels, once it passes the import's checks.
void ImportDropped(engine::Engine& engine, char* file) {
    if (!file) return;
    const std::string path(file);
    SDL_free(file);  // SDL hands the name over to us
    if (auto* session = Editor::EditorSession::Of(engine)) engine::log::Warning(session->ImportFile(path));
}

// The window's renderer has a logical size, so SDL already reports mouse points
// in logical pixels and finger points as fractions of the logical screen: the
// input's default mapping is the right one, and the letterbox is not applied twice.
void UseWindowInput(engine::Engine& engine, engine::Input& input) {
    engine::WindowMapping mapping;
    // Typing goes to the focused input field; closing the window quits.
    input.UseSource<engine::SdlTouchSource>(std::move(mapping), [&engine](const SDL_Event& event) {
        if (engine::Ui* ui = engine::Ui::Find(engine); ui && ui->HandleSdlEvent(event)) return;
        switch (event.type) {
            case SDL_QUIT: engine.Quit(); return;
            case SDL_KEYDOWN: OnKey(engine, event.key); return;
            case SDL_DROPFILE: ImportDropped(engine, event.drop.file); return;
            case SDL_WINDOWEVENT:
                if (engine::WindowBackend* window = engine::WindowBackend::Find(engine)) window->OnWindowEvent(event.window);
                return;
            default: return;
        }
    });
}

}  // namespace

void RegisterGameTypes(engine::TypeRegistry& types) {
    engine::RegisterPhysics2DTypes(types);
    engine::RegisterPhysics3DTypes(types);
    engine::RegisterPathTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterUiTypes(types);
    SaveSystem::RegisterSaveTypes(types);
    RegisterUtilsTypes(types);
    RegisterFrameworkTypes(types);
    RegisterInputTypes(types);
    RegisterGameplayTypes(types);
    RegisterGameUiTypes(types);
    RegisterDemoTypes(types);
    Editor::RegisterEditorTypes(types);
}

// Subsystems run in the order added: input before the UI's pointer events (step 1),
// physics (step 3), tweens before the particles the renderer simulates (step 6),
// drawing, and the UI after the renderer it draws over.
std::unique_ptr<engine::Engine> CreateBareEngine(const engine::EngineConfig& config,
                                                 std::unique_ptr<engine::WindowBackend> window) {
    auto engine = std::make_unique<engine::Engine>(config);
    RegisterGameTypes(engine->GetTypes());
    auto& input = engine->AddSubsystem<engine::Input>();
    engine::InstallPressQuery(*engine, input);
    engine->AddSubsystem<engine::Physics2D>(*engine);
    engine->AddSubsystem<engine::Tweens>(*engine);
    const bool windowed = window != nullptr;
    if (windowed) UseWindowInput(*engine, input);
    engine->AddSubsystem<engine::Renderer>(std::move(window));
    engine->AddSubsystem<engine::Ui>(*engine);
    // Headless runs are silent; a window plays sound when the machine has a device.
    engine->AddSubsystem<engine::Audio>(windowed ? engine::Audio::Device::Open : engine::Audio::Device::None);
    WarnOfEdgesOnQueryLayers(engine->AddSubsystem<engine::data::DataLoader>(*engine, config.assetsFolder));
    engine->AddSubsystem<Editor::EditorSession>(*engine);  // closed until --editor or MAKE opens it
    return engine;
}

std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config,
                                             std::unique_ptr<engine::WindowBackend> window) {
    auto engine = CreateBareEngine(config, std::move(window));
    engine::data::InstallLoaders(*engine, config.assetsFolder);
    return engine;
}

void UseTimeline(engine::Engine& engine, engine::TouchTimeline timeline) {
    engine::Input::Of(engine).UseSource<engine::ScriptedTouchSource>(std::move(timeline));
}

bool TimelinePlaying(const engine::Engine& engine) {
    auto* input = engine.GetSubsystem<engine::Input>();
    if (!input) return false;
    auto* script = dynamic_cast<const engine::ScriptedTouchSource*>(input->GetSource());
    return script && !script->Finished();
}

}  // namespace VornGames
