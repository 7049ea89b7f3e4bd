#pragma once
// One streaming libcrypto block cipher with PKCS#7 padding. Feed Update with pieces of
// any size, then call Finish once: encrypting, Finish adds the padding; decrypting, it
// checks and removes it. The stream owns its EVP context.

#include "engine/crypto/Bytes.h"

#include <openssl/types.h>

#include <cstddef>
#include <memory>

namespace engine::crypto {

enum class CipherDirection { Encrypt, Decrypt };

class CipherStream {
public:
    // Largest block of the ciphers we use (AES); the slack every output span needs.
    static constexpr std::size_t MaxBlockSize = 16;

    // `key` and `iv` must have the cipher's sizes (iv empty for ECB); std::invalid_argument if not.
    CipherStream(const EVP_CIPHER* cipher, CipherDirection direction, ByteView key, ByteView iv);

    // Processes `in` into `out`, which must hold in.size() + MaxBlockSize bytes.
    // Returns the bytes written; a decryptor holds the last block back until Finish.
    [[nodiscard]] std::size_t Update(ByteView in, MutableBytes out);

    // Writes the final bytes (at most MaxBlockSize) and ends the stream. Decrypting, a bad
    // padding or a cipher text that is not whole blocks throws CipherError.
    [[nodiscard]] std::size_t Finish(MutableBytes out);

    // One call over a whole text: Update then Finish.
    [[nodiscard]] Bytes Run(ByteView in);

    [[nodiscard]] bool Finished() const { return finished_; }

private:
    struct ContextFree {
        void operator()(EVP_CIPHER_CTX* context) const noexcept;
    };
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context_;
    bool finished_ = false;
};

}  // namespace engine::crypto
