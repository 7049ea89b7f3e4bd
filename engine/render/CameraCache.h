#pragma once
// The engine's cached main camera: looked up at most once a frame, and again
// whenever the cached one is gone or switched off.

#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {

class Camera;
class Engine;

class CameraCache {
public:
    using Finder = Camera* (*)(Engine&);
    [[nodiscard]] Camera* Get(Engine& engine, Finder find);
    void Reset() { camera_.Reset(); frame_ = -1; }

private:
    Handle<Camera> camera_;
    std::int64_t frame_ = -1;
};

}  // namespace engine
