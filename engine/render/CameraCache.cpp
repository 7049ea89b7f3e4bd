/*
 * Reuses the camera found this frame while it stays usable, and otherwise runs the finder again.
 */
#include "engine/render/CameraCache.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* CameraCache::Get(Engine& engine, Finder find) {
    const std::int64_t now = engine.GetTime().frameCount;
    Camera* cached = camera_.Get();
    // A null result never counts as cached, so the next call searches again.
    if (frame_ == now && cached && cached->IsActiveAndEnabled() && !cached->IsDestroyPending()) return cached;
    cached = find(engine, scratch_);
    camera_ = Handle<Camera>(cached);
    frame_ = now;
    return cached;
}

}  // namespace engine
