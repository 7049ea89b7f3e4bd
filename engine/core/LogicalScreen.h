#pragma once
// The game is laid out for one portrait phone screen. Every screen position the
// game sees (touches, UI, draw lists) is in these logical pixels, origin at the
// bottom left, y up; only the SDL back ends see SDL's top-left origin.

namespace engine {

inline constexpr int kLogicalWidth = 1080;
inline constexpr int kLogicalHeight = 2340;

}  // namespace engine
