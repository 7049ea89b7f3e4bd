#pragma once
// Standard Base64 (RFC 4648: A-Z a-z 0-9 + /, "=" padding), no line breaks.
// Decoding is strict: no whitespace, padding only at the end, no stray bits.

#include "engine/crypto/Bytes.h"

#include <string>
#include <string_view>

namespace engine::crypto {

class Base64 {
public:
    Base64() = delete;

    [[nodiscard]] static std::string Encode(ByteView bytes);
    // Throws Base64Error naming the first fault.
    [[nodiscard]] static Bytes Decode(std::string_view text);
};

}  // namespace engine::crypto
