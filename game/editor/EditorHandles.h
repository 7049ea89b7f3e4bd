#pragma once
// The handles of the selected element, in world units: turn it, stretch it,
// size its area, move and aim a teleporter's exit. Read from the element's
// JSON, so they are drawn and pressed where the element really is.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace VornGames::Editor {

struct EditorHandle {
    std::string id;  // rotate, length, area, exit, exitRotate
    engine::Vec2 position;
};

class EditorHandles {
public:
    static constexpr float kGrabRadius = 0.4f;  // world units a finger may miss a handle by

    [[nodiscard]] static std::vector<EditorHandle> For(const nlohmann::json& element);
    [[nodiscard]] static const EditorHandle* At(const std::vector<EditorHandle>& handles, engine::Vec2 world);
    // The handles and a ring on the element, as scene objects drawn over the level.
    [[nodiscard]] static nlohmann::json Objects(const nlohmann::json& element);

    [[nodiscard]] static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
    [[nodiscard]] static engine::Vec2 PositionOf(const nlohmann::json& object);
};

}  // namespace VornGames::Editor
