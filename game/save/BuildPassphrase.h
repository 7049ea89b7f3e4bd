#pragma once
// The passphrase this build enciphers save files and their names with: the
// BRIMFUL_PASSPHRASE build setting (44 printable characters). Never log it.

#include <string_view>

namespace VornGames::SaveSystem {

[[nodiscard]] std::string_view BuildPassphrase();

}  // namespace VornGames::SaveSystem
