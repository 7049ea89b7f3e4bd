#pragma once
// Small pieces the leaderboard's components share: the height of the row
// template "Slot", a row found by its name, and running a routine on the
// component that owns it.

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

namespace VornGames {

// The name of the row template in assets/templates.
inline constexpr std::string_view kSlotTemplateName = "Slot";

// Height of the rectangle of the row template "Slot"; 0 (logged) when the
// template cannot be loaded or has no rectangle.
[[nodiscard]] float SlotTemplateHeight(engine::Engine& engine);

// The index of `parent`'s direct child named `name`, or -1.
[[nodiscard]] int FindChildIndex(const engine::Transform& parent, std::string_view name);

// Runs `body` as a routine of `host` and waits for it to end, so that the body
// stops with its own component (not with whoever waits on it). Nothing runs when
// the host is gone or inactive.
[[nodiscard]] engine::Routine RunHostedBy(engine::Handle<engine::Component> host, engine::Routine body);

}  // namespace VornGames
