#include "game/framework/SceneSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/EventManager.h"
#include "game/framework/PreferenceManager.h"

// The first one wins; every one listens to the scene end, once, from creation on.
void SceneSystem::Awake() {
    engine::Handle<SceneSystem>& instance = VornGames::EngineInstance<SceneSystem>::In(GetEngine());
    if (!instance) instance = engine::Handle<SceneSystem>(this);
    Listen(EventManager::OnSceneEnd(GetEngine()), this, &SceneSystem::SceneEndSceneSystem);
}

void SceneSystem::Start() {
    switch (sceneType) {
        case SceneTypes::Logo: StartRoutine(LoadLogoThenLoading()); return;
        case SceneTypes::Loading: StartRoutine(LoadLevelAsync()); return;
        case SceneTypes::Game: EventManager::SceneStartEvent(GetEngine()); return;
        case SceneTypes::None: return;
    }
}

engine::Routine SceneSystem::LoadLogoThenLoading() {
    co_await engine::WaitForSeconds{kLogoWaitInSecs};
    GetEngine().LoadScene(kLoadingScene);
}

// The progress is read at each frame's end, before the engine moves it on.
engine::Routine SceneSystem::LoadLevelAsync() {
    co_await engine::WaitForSeconds{kLoadingWaitInSecs};
    const std::optional<int> scene = SceneToLoad();
    if (!scene) co_return;
    std::shared_ptr<const engine::AsyncSceneLoad> load = GetEngine().LoadSceneAsync(*scene);
    while (load->progress < 1.0f && !load->cancelled) {
        loadingProgress = load->progress;
        co_await engine::EndOfFrame{};
    }
}

// Floor modulo in 64 bits: a damaged counter below 1 still lands on a level,
// and counters from 1 up cycle 2, 3 .. N - 1 as before.
std::optional<int> SceneSystem::LevelScene(int level, int sceneCount) {
    if (sceneCount < 3) return std::nullopt;
    const long long levels = sceneCount - 2;
    long long offset = (static_cast<long long>(level) - 1) % levels;
    if (offset < 0) offset += levels;
    return static_cast<int>(offset) + kFirstLevelScene;
}

std::optional<int> SceneSystem::SceneToLoad() const {
    if (singleSceneGame) return kFirstLevelScene;
    const int count = GetEngine().SceneCount();
    const std::optional<int> scene = LevelScene(PreferenceManager::Instance(GetEngine())->CurrentLevel(), count);
    if (!scene) engine::log::Errorf("SceneSystem: the build has {} scenes and no level scene to load", count);
    return scene;
}

void SceneSystem::LoadLevel() {
    if (interstitialLoadingScene) {
        StartRoutine(LoadLevelAsync());
        return;
    }
    if (const std::optional<int> scene = SceneToLoad()) GetEngine().LoadScene(*scene);
}

void SceneSystem::RestartGame() { LoadLevel(); }

void SceneSystem::SceneEndSceneSystem() { LoadLevel(); }
