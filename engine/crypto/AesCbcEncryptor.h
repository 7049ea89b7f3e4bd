#pragma once
// AES-256 in CBC mode with PKCS#7 padding, encrypting: a CipherStream whose Finish
// adds 1 to 16 padding bytes.

#include "engine/crypto/CipherStream.h"

namespace engine::crypto {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;
using AesKey = std::array<std::uint8_t, AesKeySize>;
using AesIv = std::array<std::uint8_t, AesBlockSize>;

class AesCbcEncryptor : public CipherStream {
public:
    AesCbcEncryptor(const AesKey& key, const AesIv& iv);
};

}  // namespace engine::crypto
