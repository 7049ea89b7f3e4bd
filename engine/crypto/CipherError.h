#pragma once
// A cipher, digest, key derivation or the random source failed, or a cipher text
// was rejected (bad padding, not a whole number of blocks).

#include "engine/crypto/PlatformError.h"

#include <string_view>

namespace engine::crypto {

class CipherError : public PlatformError {
public:
    using PlatformError::PlatformError;
    [[nodiscard]] std::string_view Kind() const noexcept override { return "CipherError"; }
};

// Throws CipherError with `what`, followed by libcrypto's reason in parentheses when
// its error queue holds one. Empties the queue so no stale reason leaks into later calls.
[[noreturn]] void ThrowCipherError(std::string_view what);

}  // namespace engine::crypto
