/*
 * Reports level starts, wins and failures to analytics and starts the social service. Awake
 * subscribes to the scene start and end events; each one is turned into a status and sent with the
 * current level's name through SendProgression. Analytics is initialized from Start in the logo
 * scene, while the social service answers later through callbacks.
 */
#include "game/framework/SDKManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RunningPlatform.h"
#include "engine/services/Social.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/PreferenceManager.h"
#include "game/framework/SceneSystem.h"

#include <fmt/format.h>

// Pads to at least three digits: 7 gives Level_007 and 1234 gives Level_1234.
std::string SDKManager::ProgressionName(int level) { return fmt::format("Level_{:03d}", level); }

// Only the instance handle is reserved for the first live copy; subscribing and starting the
// social service happen for each copy that wakes.
void SDKManager::Awake() {
    engine::Handle<SDKManager>& instance = VornGames::EngineInstance<SDKManager>::In(GetEngine());
    if (!instance) instance = engine::Handle<SDKManager>(this);
    // Once: a later enable does not listen again.
    Listen(EventManager::OnSceneStart(GetEngine()), this, &SDKManager::SceneStartSDKManager);
    Listen(EventManager::OnSceneEnd(GetEngine()), this, &SDKManager::SceneEndSDKManager);
    StartSocial();
}

// The callbacks hold a handle: the service outlives this scene's SDKManager.
void SDKManager::StartSocial() {
    engine::Social& social = engine::Social::Of(GetEngine());
    // An earlier scene may already have initialized the service; then it is only activated, with
    // no second Init.
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    const engine::Handle<SDKManager> self(this);
    social.Init([self] { if (auto* s = self.Get()) s->InitCallback(); },
                [self](bool shown) { if (auto* s = self.Get()) s->OnHideGame(shown); });
}

void SDKManager::Start() {
    const SceneSystem* scenes = SceneSystem::Instance(GetEngine()).Get();
    // Without a SceneSystem, or in a scene of another type, analytics is not initialized from
    // here.
    if (scenes && scenes->sceneType == SceneTypes::Logo) InitializeAnalyticsSDK();
}

void SDKManager::InitializeAnalytics() { engine::Analytics::Of(GetEngine()).Initialize(); }

void SDKManager::InitializeAnalyticsSDK() {
    engine::Analytics& analytics = engine::Analytics::Of(GetEngine());
    analytics.SetBuildAllPlatforms(kBuildVersion);
    analytics.Initialize();
    engine::log::Info("Analytics SDK initialized");
    if (engine::CurrentPlatform() != engine::RuntimePlatform::IPhonePlayer) analytics.Initialize();
}

void SDKManager::SceneStartSDKManager() { SendProgression(engine::ProgressionStatus::Start, "Event Debug Level Start "); }

// A scene without a GameManager has nobody who could have won: a failure.
void SDKManager::SceneEndSDKManager() {
    // The outcome is read when the scene end is raised, so the level's GameManager must still be
    // alive and hold its last win or loss.
    const VornGames::GameManager* game = VornGames::GameManager::Instance(GetEngine()).Get();
    if (game && game->DidWin()) WinSDKManager();
    else FailSDKManager();
}

void SDKManager::WinSDKManager() { SendProgression(engine::ProgressionStatus::Complete, "Event Debug Level Win "); }

void SDKManager::FailSDKManager() { SendProgression(engine::ProgressionStatus::Fail, "Event Debug Level Fail "); }

// The counter is PreferenceManager's "CurrentLevel"; without one the same key is read.
void SDKManager::SendProgression(engine::ProgressionStatus status, std::string_view logPrefix) {
    const PreferenceManager* prefs = PreferenceManager::Instance(GetEngine()).Get();
    // The counter is read at the moment of sending. Advancing it before the scene end is raised
    // would report the finished level under the next level's name.
    const int level = prefs ? prefs->CurrentLevel() : GetEngine().GetPrefs().GetInt(PreferenceManager::kCurrentLevelKey, 1);
    const std::string name = ProgressionName(level);
    engine::Analytics::Of(GetEngine()).AddProgressionEvent(status, name);
    engine::log::Info(fmt::format("{}{}", logPrefix, name));
}

void SDKManager::InitCallback() {
    engine::Social& social = engine::Social::Of(GetEngine());
    // The callback carries no result, so success is checked by asking the service again.
    if (social.IsInitialized()) social.ActivateApp();
    else engine::log::Info("Failed to Initialize the social SDK");
}

// A time scale of 0 stops scaled game time while the game is hidden. Showing it again sets 1,
// whatever the scale was before.
void SDKManager::OnHideGame(bool isGameShown) { GetEngine().GetTime().timeScale = isGameShown ? 1.0f : 0.0f; }

void SDKManager::TestFunction(std::string_view text) { engine::log::Info(text); }
