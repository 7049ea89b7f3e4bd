#pragma once
// Streaming SHA-256: Update with pieces of any size, then Finish once for the digest.

#include "engine/crypto/Bytes.h"

#include <openssl/types.h>

#include <memory>

namespace engine::crypto {

inline constexpr std::size_t Sha256Size = 32;
using Sha256Digest = std::array<std::uint8_t, Sha256Size>;

class Sha256 {
public:
    Sha256();

    void Update(ByteView bytes);
    // The digest of everything fed so far; the object is spent afterwards.
    [[nodiscard]] Sha256Digest Finish();

    [[nodiscard]] static Sha256Digest Of(ByteView bytes);

private:
    struct ContextFree {
        void operator()(EVP_MD_CTX* context) const noexcept;
    };
    std::unique_ptr<EVP_MD_CTX, ContextFree> context_;
};

}  // namespace engine::crypto
