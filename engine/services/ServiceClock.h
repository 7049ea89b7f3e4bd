#pragma once
// The wall-clock stamp the service layers write on each record: UTC, to the
// second ("2026-12-25T14:20:00Z").

#include <string>

namespace engine {

[[nodiscard]] std::string UtcStamp();

}  // namespace engine
