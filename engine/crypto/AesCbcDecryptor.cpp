/*
 * Binds the shared CipherStream to OpenSSL's AES-256-CBC in the decrypting direction.
 */
#include "engine/crypto/AesCbcDecryptor.h"

#include <openssl/evp.h>

namespace engine::crypto {

AesCbcDecryptor::AesCbcDecryptor(const AesKey& key, const AesIv& iv)
    : CipherStream(EVP_aes_256_cbc(), CipherDirection::Decrypt, key, iv) {}

}  // namespace engine::crypto
