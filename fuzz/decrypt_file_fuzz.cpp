// The save container reader: any file is rejected with a clear error or read whole.
#include "game/save/CryptoHelpException.h"
#include "game/save/Encryption.h"

#include "engine/crypto/CipherError.h"
#include "engine/crypto/FileError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process and reused for each input; the process id keeps parallel runs from
    // overwriting each other's files.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("brimful-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    const fs::path in = dir / "in.bin", out = dir / "out.bin";
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // DecryptFile opens the file.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        // The three types caught below are the accepted ways to refuse a file; another exception
        // would escape and stop the run.
        VornGames::SaveSystem::Encryption::DecryptFile(in, out, "fuzzing passphrase");
    } catch (const VornGames::SaveSystem::CryptoHelpException&) {
    } catch (const engine::crypto::CipherError&) {
    } catch (const engine::FileError&) {
    }
    return 0;
}
