#pragma once
// Two-key triple DES (EDE: the first 8 key bytes are keys 1 and 3, the last 8 key 2) in
// ECB mode with PKCS#7 padding to the 8-byte block. Whole texts in one call; no IV, so
// the same text under the same key always gives the same cipher text.

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t TripleDesKeySize = 16;
using TripleDesKey = std::array<std::uint8_t, TripleDesKeySize>;

class TripleDesEcb {
public:
    TripleDesEcb() = delete;

    // Padded cipher text: the next multiple of 8 above plain.size().
    [[nodiscard]] static Bytes Encrypt(ByteView plain, const TripleDesKey& key);
    // Throws CipherError when the length is not a multiple of 8 or the padding is bad.
    [[nodiscard]] static Bytes Decrypt(ByteView cipher, const TripleDesKey& key);
};

}  // namespace engine::crypto
