/*
 * Each call makes a fresh CipherStream with an empty IV and runs the whole text through it.
 */
#include "engine/crypto/TripleDesEcb.h"

#include "engine/crypto/CipherStream.h"

#include <openssl/evp.h>

namespace engine::crypto {

// Whole blocks still gain a block of padding: 8 bytes in give 16 out.
Bytes TripleDesEcb::Encrypt(ByteView plain, const TripleDesKey& key) {
    return CipherStream(EVP_des_ede_ecb(), CipherDirection::Encrypt, key, {}).Run(plain);
}

Bytes TripleDesEcb::Decrypt(ByteView cipher, const TripleDesKey& key) {
    return CipherStream(EVP_des_ede_ecb(), CipherDirection::Decrypt, key, {}).Run(cipher);
}

}  // namespace engine::crypto
