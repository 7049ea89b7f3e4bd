#pragma once
// Bytes from libcrypto's cryptographically strong random source (RAND_bytes), which
// seeds itself from the operating system once per process.

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Fills `out`; throws CipherError when the source cannot deliver (never returns weak bytes).
void FillRandom(MutableBytes out);

[[nodiscard]] Bytes RandomBytes(std::size_t count);

}  // namespace engine::crypto
