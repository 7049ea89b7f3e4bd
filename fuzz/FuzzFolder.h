#pragma once
// A private copy of fuzz/assets for one fuzzing process, and writing an input
// into it as one of its files.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fuzzing {

// `source` copied to a folder of this process named after `kind`, once per kind.
inline std::filesystem::path CopyForThisProcess(const std::filesystem::path& source, const std::string& kind) {
    namespace fs = std::filesystem;
    const fs::path d = fs::temp_directory_path() / ("brimful-fuzz-" + kind + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::copy(source, d, fs::copy_options::recursive);
    fs::create_directories(d / "scenes");
    return d;
}

// fuzz/assets copied to a folder of this process, once.
inline const std::filesystem::path& AssetsCopy() {
    static const std::filesystem::path dir = CopyForThisProcess(BRIMFUL_FUZZ_ASSETS_DIR, "assets");
    return dir;
}

// The game's own assets/ (its templates, data assets and layers), copied once.
inline const std::filesystem::path& GameAssetsCopy() {
    static const std::filesystem::path dir = CopyForThisProcess(BRIMFUL_GAME_ASSETS_DIR, "game-assets");
    return dir;
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A rejected file must say why in one line. With BRIMFUL_FUZZ_SAY set the line
// is printed, to see why a seed is refused.
inline bool OneLine(const char* what) {
    if (std::getenv("BRIMFUL_FUZZ_SAY")) std::fprintf(stderr, "rejected: %s\n", what);
    return std::string(what).find('\n') == std::string::npos;
}

}  // namespace fuzzing
