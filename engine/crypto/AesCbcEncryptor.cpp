/*
 * Binds the shared CipherStream to OpenSSL's AES-256-CBC in the encrypting direction.
 */
#include "engine/crypto/AesCbcEncryptor.h"

#include <openssl/evp.h>

namespace engine::crypto {

AesCbcEncryptor::AesCbcEncryptor(const AesKey& key, const AesIv& iv)
    : CipherStream(EVP_aes_256_cbc(), CipherDirection::Encrypt, key, iv) {}

}  // namespace engine::crypto
