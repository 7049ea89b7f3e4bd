#pragma once
// The text a save warning shows for an error: its kind and message,
// "CryptoHelpException: File destroyed" or "FileError: cannot open ...".

#include <exception>
#include <string>

namespace VornGames::SaveSystem {

[[nodiscard]] std::string ErrorText(const std::exception& error);

}  // namespace VornGames::SaveSystem
