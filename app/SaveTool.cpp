#include "app/SaveTool.h"

#include "game/save/BuildPassphrase.h"
#include "game/save/Encryption.h"
#include "game/save/ErrorText.h"

#include <ostream>
#include <system_error>

namespace app {
namespace {

using VornGames::SaveSystem::Encryption;

std::filesystem::path TemporaryBeside(const std::filesystem::path& out) {
    std::filesystem::path temp = out;
    temp += ".brimful-part";
    return temp;
}

void Transform(SaveToolMode mode, const std::filesystem::path& in, const std::filesystem::path& temp,
               const std::string& passphrase) {
    if (mode == SaveToolMode::Encrypt) {
        Encryption::EncryptFile(in, temp, passphrase);
    } else {
        Encryption::DecryptFile(in, temp, passphrase);
    }
}

}  // namespace

std::string SavePassphrase(const EnvLookup& env) {
    if (auto value = env("BRIMFUL_PASSPHRASE"); value && !value->empty()) return *value;
    return std::string(VornGames::SaveSystem::BuildPassphrase());
}

int RunSaveTool(SaveToolMode mode, const std::filesystem::path& in, const std::filesystem::path& out,
                const std::string& passphrase, std::ostream& err) {
    const std::filesystem::path temp = TemporaryBeside(out);
    std::error_code ignored;
    try {
        Transform(mode, in, temp, passphrase);
        std::filesystem::rename(temp, out);
        return 0;
    } catch (const std::exception& e) {
        // A failed decryption may have written unverified data: none of it is kept.
        std::filesystem::remove(temp, ignored);
        err << "brimful: " << in.string() << ": " << VornGames::SaveSystem::ErrorText(e) << '\n';
        return 1;
    }
}

}  // namespace app
