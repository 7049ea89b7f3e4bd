#pragma once
// PBKDF2 (RFC 2898) with HMAC-SHA1 as the pseudo-random function.

#include "engine/crypto/Bytes.h"

#include <string_view>

namespace engine::crypto {

// `length` key bytes from the password's bytes (UTF-8), the salt and `iterations` (>= 1).
[[nodiscard]] Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations,
                                   std::size_t length);

}  // namespace engine::crypto
