#pragma once
// The loader by scene role: the logo scene waits 1 s and opens the loading
// scene, which waits 0.5 s and loads the level of the counter "CurrentLevel"
// asynchronously, showing its progress; a level scene announces its start.
// A level change (the hub's scene end, or a restart) loads the counter's level,
// at once or through the same 0.5 s asynchronous load.
//
// Levels are build indices 2 .. N - 1; the counter cycles through them from 2.
// `instance` is the first SceneSystem created that is still alive.

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/utils/EngineInstance.h"

#include <optional>

enum class SceneTypes : int { None = 0, Logo = 1, Loading = 2, Game = 3 };
BRIM_ENUM_NAMES(SceneTypes, "None", "Logo", "Loading", "Game")

class SceneSystem : public engine::Component {
public:
    static constexpr float kLogoWaitInSecs = 1.0f;
    static constexpr float kLoadingWaitInSecs = 0.5f;
    static constexpr int kLoadingScene = 1;
    static constexpr int kFirstLevelScene = 2;

    static void Reflect(engine::TypeBuilder<SceneSystem>& t) {
        t.Field("hasTutorial", &SceneSystem::hasTutorial)
            .Field("interstitialLoadingScene", &SceneSystem::interstitialLoadingScene)
            .Field("singleSceneGame", &SceneSystem::singleSceneGame)
            .Field("loadingProgress", &SceneSystem::loadingProgress)
            .Field("sceneType", &SceneSystem::sceneType);
        t.Action("RestartGame", &SceneSystem::RestartGame);
    }

    [[nodiscard]] static engine::Handle<SceneSystem> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<SceneSystem>::In(engine);
    }

    // Loads the scene of the current level (the canvas restart button).
    void RestartGame();
    // The same, as the handler of the hub's scene end.
    void SceneEndSceneSystem();

    // Progress (0..1) of the running asynchronous load.
    [[nodiscard]] float LoadingProgress() const { return loadingProgress; }
    SceneTypes sceneType = SceneTypes::None;

    // The build index of level `level` in a build of `sceneCount` scenes; none
    // when the build holds no level scene (fewer than three scenes).
    [[nodiscard]] static std::optional<int> LevelScene(int level, int sceneCount);

protected:
    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] std::optional<int> SceneToLoad() const;
    void LoadLevel();
    engine::Routine LoadLogoThenLoading();
    engine::Routine LoadLevelAsync();

    bool hasTutorial = false;
    bool interstitialLoadingScene = false;  // a level change waits 0.5 s and loads asynchronously
    bool singleSceneGame = false;           // every level is build index 2
    float loadingProgress = 0.0f;

};
