/*
 * Translates phases to and from their names through one shared table.
 */
#include "engine/input/TouchPhase.h"

#include <array>

namespace engine {

namespace {
// Must stay in the order of TouchPhase's enumerators: both functions treat an index here as the
// enum value.
constexpr std::array<std::string_view, 5> kNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};
}

std::string_view TouchPhaseName(TouchPhase phase) {
    return kNames[static_cast<std::size_t>(phase)];
}

std::optional<TouchPhase> TouchPhaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TouchPhase>(i);
    }
    return std::nullopt;
}

}  // namespace engine
