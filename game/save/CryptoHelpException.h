#pragma once
// A save container was rejected: a wrong passphrase or a damaged file. The message is
// the player-facing reason ("File destroyed", "File size mismatch").

#include <stdexcept>
#include <string>

namespace VornGames::SaveSystem {

class CryptoHelpException : public std::runtime_error {
public:
    explicit CryptoHelpException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace VornGames::SaveSystem
