#pragma once
// AES-256 in CBC mode with PKCS#7 padding, decrypting: a CipherStream that holds the
// last block back until Finish, which checks the padding (CipherError when bad).

#include "engine/crypto/AesCbcEncryptor.h"

namespace engine::crypto {

class AesCbcDecryptor : public CipherStream {
public:
    AesCbcDecryptor(const AesKey& key, const AesIv& iv);
};

}  // namespace engine::crypto
