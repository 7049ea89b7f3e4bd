/*
 * Computes the digest with one EVP_Digest call and also requires the reported length to equal the
 * array's 16 bytes.
 */
#include "engine/crypto/Md5.h"

#include "engine/crypto/CipherError.h"

#include <openssl/evp.h>

namespace engine::crypto {

Md5Digest Md5(ByteView bytes) {
    Md5Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size()) {
        ThrowCipherError("MD5 failed");
    }
    return digest;
}

}  // namespace engine::crypto
