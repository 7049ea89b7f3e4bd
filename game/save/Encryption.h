#pragma once
// The save container: one plain file enciphered into one self-checking file, and back.
//
//   offset 0   16 bytes  IV, fresh random bytes per container        (clear)
//   offset 16  16 bytes  salt of the key derivation, fresh per file   (clear)
//   offset 32  to end    AES-256-CBC, PKCS#7, of the payload:
//                          int64 L (data length), uint64 FcTag, L data bytes,
//                          SHA-256 of the data (32 bytes)
// Integers are little-endian. The key is PBKDF2-HMAC-SHA1(passphrase, salt, 1000), 32 bytes.
// Both calls stream through fixed buffers, so memory does not grow with the file, and
// close every file they opened on every path.

#include "engine/crypto/AesCbcEncryptor.h"
#include "engine/crypto/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace VornGames::SaveSystem {

class Encryption {
public:
    Encryption() = delete;

    // Written into every container; a wrong passphrase almost never deciphers to it.
    // Its bytes, little-endian, read "BRIMFUL1".
    static constexpr std::uint64_t FcTag = 0x314C'5546'4D49'5242ULL;
    // Size of the copy buffer and of the pieces data is read in.
    static constexpr std::int32_t BufferSize = 131072;

    // Writes the container of `inFile` to `outFile` (created or replaced). Throws
    // engine::FileError for a missing or unreadable input or an unwritable output.
    static void EncryptFile(const std::filesystem::path& inFile,
                            const std::filesystem::path& outFile, std::string_view password);

    // Writes the data of the container `inFile` to `outFile` (created or replaced). Throws
    // CryptoHelpException for a rejected container ("File destroyed": wrong passphrase or
    // damage), engine::crypto::CipherError when it cannot be deciphered (bad padding, cut
    // inside a block, shorter than its clear header) and engine::FileError for the files.
    // After a throw `outFile` may hold unverified data: the caller discards it.
    static void DecryptFile(const std::filesystem::path& inFile,
                            const std::filesystem::path& outFile, std::string_view password);

private:
    // The AES-256 key for a container's salt.
    [[nodiscard]] static engine::crypto::AesKey CreateRijndael(std::string_view password,
                                                               engine::crypto::ByteView salt);
    [[nodiscard]] static engine::crypto::Bytes GenerateRandomBytes(std::size_t count);
    [[nodiscard]] static bool CheckByteArrays(engine::crypto::ByteView b1,
                                              engine::crypto::ByteView b2);
};

}  // namespace VornGames::SaveSystem
