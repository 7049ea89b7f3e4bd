#include "engine/crypto/CipherError.h"

#include <fmt/format.h>
#include <openssl/err.h>

namespace engine::crypto {

void ThrowCipherError(std::string_view what) {
    // The first queued error is the root cause; later ones are the callers' reports.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char* reason = code != 0 ? ERR_reason_error_string(code) : nullptr;
    if (reason == nullptr) {
        throw CipherError(std::string(what));
    }
    throw CipherError(fmt::format("{} ({})", what, reason));
}

}  // namespace engine::crypto
