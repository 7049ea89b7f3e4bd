/*
 * Checks the arguments, then has libcrypto derive the key straight into a buffer of the requested
 * length.
 */
#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/CipherError.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace engine::crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations,
                     std::size_t length) {
    // The call below takes sizes as int, so anything above INT_MAX is refused before a cast could
    // change it. An empty password or salt passes these checks.
    if (iterations < 1 || length == 0 || length > INT_MAX || password.size() > INT_MAX ||
        salt.size() > INT_MAX) {
        throw std::invalid_argument("PBKDF2 needs >= 1 iteration and a key length above 0");
    }
    Bytes key(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), key.data()) != 1) {
        ThrowCipherError("PBKDF2 failed");
    }
    return key;
}

}  // namespace engine::crypto
