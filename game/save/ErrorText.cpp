/*
 * Labels container rejections, derived types included, by a run-time type check and leaves every
 * other error to the engine's description.
 */
#include "game/save/ErrorText.h"

#include "engine/crypto/PlatformError.h"
#include "game/save/CryptoHelpException.h"

#include <fmt/format.h>

namespace VornGames::SaveSystem {

std::string ErrorText(const std::exception& error) {
    if (dynamic_cast<const CryptoHelpException*>(&error) != nullptr) {
        return fmt::format("CryptoHelpException: {}", error.what());
    }
    return engine::DescribeError(error);
}

}  // namespace VornGames::SaveSystem
