// The engine's construction and teardown. Its other parts live beside it: hooks in
// EngineHooks.cpp, objects in EngineObjects.cpp, scenes in EngineScenes.cpp, templates
// and assets in EngineAssets.cpp, the frame in EngineFrame.cpp, copying in
// EngineCopying.cpp and destruction in EngineDestruction.cpp.

#include "engine/core/Engine.h"

namespace engine {

// The initialisers read config_, not the moved-from parameter. This works because config_ is
// declared before random_ and prefs_, so it must stay ahead of them in the class.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(config_.seed), prefs_(config_.dataFolder) {
    // All three scenes exist from construction on, so the accessors can dereference them without a
    // null check. A build index of -1 marks a scene that did not come from the build list.
    activeScene_ = std::make_unique<Scene>(*this, SceneKind::Loaded, "Untitled", -1);
    persistentScene_ = std::make_unique<Scene>(*this, SceneKind::Persistent, "DontDestroyOnLoad", -1);
    templateScene_ = std::make_unique<Scene>(*this, SceneKind::Templates, "Templates", -1);
}

// The order matters: objects go first, while data assets and subsystems still exist for their last
// hooks. Assets are told before the map lets go of them, and subsystems go last.
Engine::~Engine() {
    DestroyEverything();
    for (auto& [name, asset] : assets_) asset->OnDisable();
    assets_.clear();
    subsystems_.clear();
}

}  // namespace engine
