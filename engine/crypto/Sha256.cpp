/*
 * Hashes through an OpenSSL digest context that the constructor sets up, Update feeds and Finish
 * reads out. Nothing here resets the context, so each text needs a new object; Of does the whole
 * sequence for one buffer.
 */
#include "engine/crypto/Sha256.h"

#include "engine/crypto/CipherError.h"

#include <openssl/evp.h>

namespace engine::crypto {

void Sha256::ContextFree::operator()(EVP_MD_CTX* context) const noexcept {
    EVP_MD_CTX_free(context);
}

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    // The null test comes first, so a failed allocation never reaches EVP_DigestInit_ex.
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1) {
        ThrowCipherError("cannot set up SHA-256");
    }
}

void Sha256::Update(ByteView bytes) {
    if (EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) != 1) {
        ThrowCipherError("SHA-256 update failed");
    }
}

Sha256Digest Sha256::Finish() {
    Sha256Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1 || size != digest.size()) {
        ThrowCipherError("SHA-256 finish failed");
    }
    return digest;
}

Sha256Digest Sha256::Of(ByteView bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.Finish();
}

}  // namespace engine::crypto
