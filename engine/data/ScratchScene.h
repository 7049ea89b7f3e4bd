#pragma once
// A scene that is never live (no hooks, not found), for building a file before
// it is kept. Whatever is still in it when it goes is discarded, so a file that
// fails half way leaves nothing behind.

#include "engine/core/Engine.h"

#include <string>

namespace engine::data {

class ScratchScene {
public:
    ScratchScene(Engine& engine, std::string name) : engine_(engine), scene_(engine, SceneKind::Templates, std::move(name), -1) {}
    ~ScratchScene() { engine_.DiscardObjects(scene_); }
    ScratchScene(const ScratchScene&) = delete;
    ScratchScene& operator=(const ScratchScene&) = delete;

    [[nodiscard]] Scene& Get() { return scene_; }

private:
    Engine& engine_;
    Scene scene_;
};

}  // namespace engine::data
