#include "app/SaveTool.h"

#include "game/save/BuildPassphrase.h"
#include "game/save/Encryption.h"
#include "game/save/ErrorText.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <system_error>

namespace app {
namespace {

using VornGames::SaveSystem::Encryption;

// Links followed before OUT counts as a loop of links (as the system's own limit).
constexpr int kMaxLinkHops = 40;

// The file OUT names: a symbolic link is followed to its target, which may not
// exist yet, so the link stays a link and its target gets the new bytes.
std::filesystem::path OutputTarget(const std::filesystem::path& out) {
    std::filesystem::path target = out;
    std::error_code ec;
    for (int hop = 0; hop < kMaxLinkHops && std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// A new, empty file of our own beside `target` (never one planted under the
// name we would pick), or nothing with the system's reason in `why`.
std::optional<std::filesystem::path> TemporaryBeside(const std::filesystem::path& target, std::string& why) {
    std::string pattern = target.string() + ".brimful-part-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    close(fd);
    return std::filesystem::path(pattern);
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
    const std::filesystem::path target = OutputTarget(out);
    std::error_code ec;
    const std::filesystem::file_status existing = std::filesystem::symlink_status(target, ec);
    if (std::filesystem::exists(existing) && !std::filesystem::is_regular_file(existing)) {
        // A folder, a device such as /dev/null, a pipe or a loop of links: renaming over it would replace it.
        err << "brimful: " << out.string() << ": not a regular file, so it is not replaced\n";
        return 1;
    }
    std::string why;
    const std::optional<std::filesystem::path> temp = TemporaryBeside(target, why);
    if (!temp) {
        err << "brimful: " << out.string() << ": cannot write beside " << target.string() << ": " << why << '\n';
        return 1;
    }
    try {
        Transform(mode, in, *temp, passphrase);
        // A file that is replaced keeps who may read it; a new one is the player's alone.
        if (std::filesystem::exists(existing)) std::filesystem::permissions(*temp, existing.permissions());
        std::filesystem::rename(*temp, target);
        return 0;
    } catch (const std::exception& e) {
        // A failed decryption may have written unverified data: none of it is kept.
        std::filesystem::remove(*temp, ec);
        err << "brimful: " << in.string() << ": " << VornGames::SaveSystem::ErrorText(e) << '\n';
        return 1;
    }
}

}  // namespace app
