#pragma once
// Cuts the maskable graphics below it to its rectangle (the screen box around
// it). Masks nest: a graphic is cut to every mask above it. Pointer events do
// not reach the parts that are cut away.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
