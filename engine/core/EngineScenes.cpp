// Loading scenes: at once, at the end of the frame or in the background, and
// quitting.

#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

// Replaces the active scene, either at once or when ReplaceScene serves a waiting request.
// LoadScene and LoadSceneAsync only record a request, and the newest one displaces those before
// it. A valid request ends in ActivateNewScene, which empties the old scene, builds the new one
// with hooks suppressed and then runs its activation. Quit tells the live components that the
// application is ending.
void Engine::SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

void Engine::LoadScene(int buildIndex) {
    if (pendingAsync_) pendingAsync_->cancelled = true;
    pendingAsync_.reset();
    pendingEntry_.reset();
    hasPendingLoad_ = true;
    pendingLoad_ = buildIndex;
}

std::shared_ptr<const AsyncSceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    if (pendingAsync_) pendingAsync_->cancelled = true;
    hasPendingLoad_ = false;
    pendingEntry_.reset();
    pendingAsync_ = std::make_shared<AsyncSceneLoad>();
    pendingAsync_->buildIndex = buildIndex;
    pendingAsync_->requestFrame = time_.frameCount;
    return pendingAsync_;
}

bool Engine::FailBuild(Scene& scene, const SceneEntry& entry, const char* why) {
    // The exception skipped BuildInto's own decrement, so the counter is restored here; left
    // raised, it would keep later objects from being activated.
    --suppressHooks_;
    DiscardObjects(scene);  // nothing of a bad scene is kept
    log::Errorf("Scene \"{}\" failed to load: {}", entry.name, why);
    return false;
}

bool Engine::BuildInto(Scene& scene, const SceneEntry& entry) {
    ++suppressHooks_;
    try {
        // An entry without a builder counts as built and gives an empty scene.
        if (entry.build) entry.build(scene);
    } catch (const std::exception& e) {
        return FailBuild(scene, entry, e.what());
    } catch (...) {
        return FailBuild(scene, entry, "its builder threw something that is not a std::exception");
    }
    --suppressHooks_;
    return true;
}

void Engine::FinishBuild(Scene& scene) {
    for (GameObject* root : scene.GetRootObjects()) {
        // A hook of an earlier root may have reparented this one or moved it to another scene, so
        // both are checked again.
        if (root->GetTransform().GetParent() == nullptr && &root->GetScene() == &scene) RunActivation(*root);
    }
}

bool Engine::ActivateNewScene(SceneEntry entry, int buildIndex) {
    // This replacement supersedes any request still waiting; the new scene's own hooks may ask again.
    hasPendingLoad_ = false;
    pendingEntry_.reset();
    if (pendingAsync_) pendingAsync_->cancelled = true;
    pendingAsync_.reset();
    // The old scene is gone (hooks run, handles empty) before the new one's first hook.
    EmptyScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(*this, SceneKind::Loaded, entry.name, buildIndex);
    accumulatorTicks_ = 0.0;
    // After a failed build the steps below still run, on an emptied scene; the old one is not
    // brought back.
    const bool built = BuildInto(*activeScene_, entry);
    for (GameObject* root : activeScene_->GetRootObjects()) NotifyFieldsLoaded(*root);
    ForEachSubsystem([this](Subsystem& s) { s.OnSceneLoaded(*this, *activeScene_); });
    FinishBuild(*activeScene_);
    return built;
}

bool Engine::LoadSceneNow(SceneEntry entry, int buildIndex) {
    if (inFrame_) {
        log::Errorf("LoadSceneNow(\"{}\") inside a frame: it replaces the active scene at the end of the frame", entry.name);
        // LoadScene clears pendingEntry_, so the entry is stored after it. True here means queued,
        // not built.
        LoadScene(buildIndex);
        pendingEntry_ = std::move(entry);
        return true;
    }
    return ActivateNewScene(std::move(entry), buildIndex);
}

bool Engine::LoadSceneNow(int buildIndex) {
    if (inFrame_) {
        log::Errorf("LoadSceneNow({}) inside a frame: it replaces the active scene at the end of the frame", buildIndex);
        LoadScene(buildIndex);
        return true;
    }
    return LoadBuildScene(buildIndex);
}

bool Engine::LoadBuildScene(int buildIndex) {
    // Checked before the old scene is touched: with 3 scenes, 0 to 2 pass, while 3 leaves the
    // current scene in place.
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        log::Errorf("Scene with build index {} is not in the build ({} scenes)", buildIndex, SceneCount());
        return false;
    }
    return ActivateNewScene(buildList_[static_cast<std::size_t>(buildIndex)], buildIndex);
}

void Engine::ReplaceScene() {
    int index = -1;
    if (hasPendingLoad_ && pendingEntry_) {
        lastFramePresented_ = false;
        // Moved out first, because ActivateNewScene resets pendingEntry_.
        SceneEntry entry = std::move(*pendingEntry_);
        ActivateNewScene(std::move(entry), pendingLoad_);
        return;
    }
    if (hasPendingLoad_) {
        index = pendingLoad_;
        hasPendingLoad_ = false;
    } else if (pendingAsync_) {
        auto& load = *pendingAsync_;
        const long long waited = time_.frameCount - load.requestFrame;
        // A request made in frame 10 reports 0 if polled in frame 10 and 0.45 in frame 11, then
        // loads in frame 12 with progress 1.
        if (waited < 2) {
            load.progress = 0.45f * static_cast<float>(waited);
            return;
        }
        load.progress = 1.0f;
        load.done = true;
        // Read before the reset, which may free the object that load refers to.
        index = load.buildIndex;
        pendingAsync_.reset();
    } else {
        return;
    }
    lastFramePresented_ = false;
    LoadBuildScene(index);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // A copy, since a hook that attaches a component in a live scene appends to live_ during the
    // loop.
    const std::vector<Component*> snapshot = live_;
    for (Component* c : snapshot) {
        if (registry_.Find(c->Id()) != c || c->destroyPending_) continue;
        GuardHook(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

}  // namespace engine
