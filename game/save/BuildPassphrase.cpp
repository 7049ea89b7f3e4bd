#include "game/save/BuildPassphrase.h"

// Generated into the build folder from the build setting (cmake/Passphrase.cmake).
#include "BrimfulPassphrase.inc"

namespace VornGames::SaveSystem {

std::string_view BuildPassphrase() {
    return {BrimfulPassphraseBytes, sizeof BrimfulPassphraseBytes};
}

}  // namespace VornGames::SaveSystem
