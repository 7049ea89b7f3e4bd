#pragma once
// Connects the game to the analytics and social services (engine/services):
// a progression event "Level_NNN" when a level starts and one when it ends,
// the analytics start in the logo scene, and the social start (or, once it has
// started, an app activation) whenever an SDKManager is created.
//
// Nothing raises the hub's win event, so every scene end is reported as a
// failure, and so is one in a scene without a GameManager.
// `Instance(engine)` is the engine's first SDKManager created that is still alive.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Analytics.h"
#include "game/utils/EngineInstance.h"

#include <string>
#include <string_view>

class SDKManager : public engine::Component {
public:
    static constexpr const char* kBuildVersion = "1.6";

    static void Reflect(engine::TypeBuilder<SDKManager>&) {}

    [[nodiscard]] static engine::Handle<SDKManager> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<SDKManager>::In(engine);
    }

    // "Level_" and the level counter, at least three digits: 7 is Level_007, 1234 Level_1234.
    [[nodiscard]] static std::string ProgressionName(int level);

    // The social service's answers: it has started (or failed to), and its own
    // screens cover (false) or uncover (true) the game, which stops or runs time.
    void InitCallback();
    void OnHideGame(bool isGameShown);

    // The four answers to the tracking-permission request; each starts analytics.
    void AnalyticsATTListenerNotDetermined() { InitializeAnalytics(); }
    void AnalyticsATTListenerRestricted() { InitializeAnalytics(); }
    void AnalyticsATTListenerDenied() { InitializeAnalytics(); }
    void AnalyticsATTListenerAuthorized() { InitializeAnalytics(); }

    void TestFunction(std::string_view text);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeAnalytics();
    void InitializeAnalyticsSDK();
    void SceneStartSDKManager();
    void SceneEndSDKManager();
    void WinSDKManager();
    void FailSDKManager();
    void SendProgression(engine::ProgressionStatus status, std::string_view logPrefix);
    void StartSocial();

};
