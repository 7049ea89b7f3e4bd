#pragma once
// The value side of a tween: reading its start, working out the value at a
// point of its curve, writing it through the setter. Internal to Tweens.

#include "engine/tween/TweenRecord.h"

namespace engine {

class Random;

// Reads the start value and settles the end, the change and (punch, shake) the path.
void CaptureTweenStart(TweenRecord& r, Random& random);
// Writes the value for loop `loopIndex` at eased progress `eased` (0 start, 1 end).
void WriteTweenValue(const TweenRecord& r, int loopIndex, float eased);

}  // namespace engine
