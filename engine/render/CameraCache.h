#pragma once
// The engine's cached main camera: looked up at most once a frame, and again
// whenever the cached one is gone, switched off or waiting for destruction.

#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Engine;

class CameraCache {
public:
    // Looks the camera up, listing candidates into the given buffer.
    using Finder = Camera* (*)(Engine&, std::vector<Camera*>& scratch);
    [[nodiscard]] Camera* Get(Engine& engine, Finder find);
    void Reset() { camera_.Reset(); frame_ = -1; }

private:
    Handle<Camera> camera_;
    std::int64_t frame_ = -1;
    std::vector<Camera*> scratch_;  // reused by every lookup
};

}  // namespace engine
