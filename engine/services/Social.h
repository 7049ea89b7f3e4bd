#pragma once
// The social service of one engine. There is no server: this local layer
// initialises at once, answers through the callbacks it was given, and
// records every activation in memory and as a line of "social.jsonl" in the
// persistent data folder (rotated at 1 MiB). Initialisation happens once per
// engine; later Init calls only report through their own callback. Reach it
// with Social::Of(engine).

#include "engine/core/Subsystem.h"
#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <functional>

namespace engine {

class Engine;

class Social final : public Subsystem {
public:
    static constexpr const char* kFileName = "social.jsonl";
    using InitDelegate = std::function<void()>;
    using HideDelegate = std::function<void(bool isGameShown)>;

    explicit Social(const std::filesystem::path& dataFolder);
    [[nodiscard]] static Social& Of(Engine& engine);

    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    // Initialises (unless offline), then calls `onInit`. `onHideGame` is kept and
    // told when the service's own screens cover (false) or uncover (true) the game.
    void Init(InitDelegate onInit, HideDelegate onHideGame);
    void ActivateApp();

    // The service's screens cover or uncover the game: tells the kept hide callback.
    void ShowOwnScreens(bool covering);
    // Offline, Init fails: the callback runs and IsInitialized stays false.
    void SetOffline(bool offline) { offline_ = offline; }

    [[nodiscard]] int InitializeCount() const { return initializeCount_; }
    [[nodiscard]] int ActivationCount() const { return activationCount_; }
    [[nodiscard]] const JsonLinesFile& File() const { return file_; }

private:
    bool initialized_ = false;
    bool offline_ = false;
    int initializeCount_ = 0;
    int activationCount_ = 0;
    HideDelegate onHideGame_;
    JsonLinesFile file_;
};

}  // namespace engine
