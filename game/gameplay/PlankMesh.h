#pragma once
// The picture of a wooden plank: lengthwise bands of lighter and darker wood
// with thin wavy grain lines, a shaded lower edge and darker end grain. The
// shades are vertex colours, so the renderer's tint (the plank colour, and the
// char and fade of the burn) falls on the grain as on the rest of the plank.

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace VornGames {

// A plank filling the rectangle from `min` to `max` (local units). Its bands
// tile the rectangle without overlapping, so a fading plank fades evenly.
[[nodiscard]] std::shared_ptr<engine::Mesh> BuildPlankMesh(engine::Vec2 min, engine::Vec2 max);

}  // namespace VornGames
