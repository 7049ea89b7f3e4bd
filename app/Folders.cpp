/*
 * Finds the data and assets folders by trying sources in a fixed order and taking the first usable
 * one. Environment variables come through a lookup the caller can replace. ResolveDataFolder and
 * ResolveAssetsFolder create nothing on disk.
 */
#include "app/Folders.h"

#include "app/Version.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

// A variable set to an empty string counts as unset, so the callers have one case to handle.
std::optional<std::string> NonEmpty(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> SystemEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path ResolveDataFolder(const std::filesystem::path& dataDir, const EnvLookup& env) {
    if (!dataDir.empty()) return dataDir;
    if (auto xdg = NonEmpty(env, "XDG_DATA_HOME")) {
        const std::filesystem::path base(*xdg);
        // A relative base falls through to HOME: XDG_DATA_HOME=data with HOME=/home/u gives
        // /home/u/.local/share/brimful.
        if (base.is_absolute()) return base / "brimful";
    }
    if (auto home = NonEmpty(env, "HOME")) return std::filesystem::path(*home) / ".local" / "share" / "brimful";
    return {};
}

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path ResolveAssetsFolder(const EnvLookup& env, const std::filesystem::path& binaryFolder) {
    if (auto assets = NonEmpty(env, "BRIMFUL_ASSETS")) return *assets;
    if (!binaryFolder.empty()) {
        const std::filesystem::path installed = (binaryFolder / InstalledAssetsFolder()).lexically_normal();
        std::error_code ec;
        // With the error code, a folder that cannot be examined reads as not installed instead of
        // throwing.
        if (std::filesystem::is_regular_file(installed / "build.json", ec)) return installed;
    }
    return DefaultAssetsFolder();
}

bool CanWriteIn(const std::filesystem::path& folder, std::string& why) {
    // mkstemp overwrites the six X with the name it picked, so probe then holds the path to
    // unlink.
    std::string probe = (folder / ".brimful-probe-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace app
