/*
 * Answers social calls locally, logging initialisation and activations to a JSON lines file and
 * reporting back through the caller's callbacks.
 */
#include "engine/services/Social.h"

#include "engine/core/Engine.h"
#include "engine/services/ServiceClock.h"

namespace engine {

Social::Social(const std::filesystem::path& dataFolder)
    : file_(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName) {}

Social& Social::Of(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<Social>()) return *existing;
    return engine.AddSubsystem<Social>(engine.GetConfig().dataFolder);
}

void Social::Init(InitDelegate onInit, HideDelegate onHideGame) {
    // Replaced on every call, even when already initialised or offline, so the latest Init decides
    // who hears about covering; an empty delegate silences it.
    onHideGame_ = std::move(onHideGame);
    if (!initialized_ && !offline_) {
        initialized_ = true;
        ++initializeCount_;
        file_.Append({{"time", UtcStamp()}, {"event", "initialize"}});
    }
    if (onInit) onInit();
}

void Social::ActivateApp() {
    ++activationCount_;
    file_.Append({{"time", UtcStamp()}, {"event", "activate"}});
}

void Social::ShowOwnScreens(bool covering) {
    // The flag is inverted because the delegate is told whether the game is shown, not whether it
    // is covered.
    if (onHideGame_) onHideGame_(!covering);
}

}  // namespace engine
