/*
 * Fills a span from RAND_bytes; RandomBytes only allocates the buffer and leaves the rest to
 * FillRandom.
 */
#include "engine/crypto/RandomBytes.h"

#include "engine/crypto/CipherError.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace engine::crypto {

void FillRandom(MutableBytes out) {
    while (!out.empty()) {
        // RAND_bytes takes an int count, so a larger span is filled in several pieces.
        const std::size_t piece = std::min<std::size_t>(out.size(), INT_MAX);
        if (RAND_bytes(out.data(), static_cast<int>(piece)) != 1) {
            ThrowCipherError("the random source failed");
        }
        out = out.subspan(piece);
    }
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    FillRandom(bytes);
    return bytes;
}

}  // namespace engine::crypto
