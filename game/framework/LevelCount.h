#pragma once
// Counters the game keeps in the preference store ("LevelNumber", the role
// loader's "CurrentLevel") count up by one per level. A counter that has reached
// the largest 32-bit integer stays there instead of wrapping to a negative level.

#include <limits>

namespace VornGames {

[[nodiscard]] constexpr int NextCount(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace VornGames
