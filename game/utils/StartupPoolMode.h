#pragma once
// When a pool component makes its startup pools.

#include "engine/core/FieldCodec.h"

#include <cstdint>

namespace VornGames {

enum class StartupPoolMode : std::int32_t {
    OnCreation = 0,    // in the pool's creation hook
    OnFirstFrame = 1,  // in the pool's first-frame hook
    CallManually = 2,  // game code calls CreateStartupPools
};

BRIM_ENUM_NAMES(StartupPoolMode, "OnCreation", "OnFirstFrame", "CallManually")

}  // namespace VornGames
