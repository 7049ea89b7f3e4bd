/*
 * Picks the log prefix by dynamic_cast, so classes derived from PlatformError show their own
 * Kind().
 */
#include "engine/crypto/PlatformError.h"

#include <fmt/format.h>

namespace engine {

std::string DescribeError(const std::exception& error) {
    if (const auto* platform = dynamic_cast<const PlatformError*>(&error)) {
        return fmt::format("{}: {}", platform->Kind(), platform->what());
    }
    return fmt::format("Error: {}", error.what());
}

}  // namespace engine
