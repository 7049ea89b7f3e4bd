/*
 * Formats the current system time as UTC text of fixed width, so stamps sort as plain strings.
 */
#include "engine/services/ServiceClock.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

namespace engine {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now));
}

}  // namespace engine
