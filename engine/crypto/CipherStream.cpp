/*
 * Runs a text through an OpenSSL cipher context that the constructor allocates and initialises
 * after checking the key and IV sizes. Update may be called repeatedly and Finish once after it,
 * with finished_ recording the end. The asserts on that order and on the output size vanish when
 * NDEBUG is defined, so callers must keep both rules themselves. Failures in libcrypto become
 * CipherError, while a wrong key or IV size is std::invalid_argument.
 */
#include "engine/crypto/CipherStream.h"

#include "engine/crypto/CipherError.h"

#include <openssl/evp.h>

#include <cassert>
#include <climits>
#include <stdexcept>

namespace engine::crypto {

void CipherStream::ContextFree::operator()(EVP_CIPHER_CTX* context) const noexcept {
    EVP_CIPHER_CTX_free(context);
}

CipherStream::CipherStream(const EVP_CIPHER* cipher, CipherDirection direction, ByteView key,
                           ByteView iv)
    : context_(EVP_CIPHER_CTX_new()) {
    if (!context_) {
        ThrowCipherError("cannot create a cipher context");
    }
    // OpenSSL gets bare pointers and reads as many bytes as the cipher expects, so the sizes are
    // checked before the pointers are passed.
    if (key.size() != static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher)) ||
        iv.size() != static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher))) {
        throw std::invalid_argument("cipher key or IV has the wrong size");
    }
    const int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(context_.get(), cipher, nullptr, key.data(),
                          iv.empty() ? nullptr : iv.data(), encrypt) != 1) {
        ThrowCipherError("cannot set up the cipher");
    }
    // PKCS#7 is libcrypto's default; stated so that nobody relies on it by accident.
    EVP_CIPHER_CTX_set_padding(context_.get(), 1);
}

std::size_t CipherStream::Update(ByteView in, MutableBytes out) {
    assert(!finished_ && "Update after Finish: make a new stream per text");
    assert(out.size() >= in.size() + MaxBlockSize && "output span needs MaxBlockSize of slack");
    assert(in.size() <= INT_MAX - MaxBlockSize && "feed the cipher in pieces below 2 GiB");
    int written = 0;
    if (EVP_CipherUpdate(context_.get(), out.data(), &written, in.data(),
                         static_cast<int>(in.size())) != 1) {
        ThrowCipherError("cipher update failed");
    }
    return static_cast<std::size_t>(written);
}

std::size_t CipherStream::Finish(MutableBytes out) {
    assert(!finished_ && "Finish called twice");
    assert(out.size() >= MaxBlockSize && "output span needs MaxBlockSize bytes");
    // Set before the final call, so a stream whose padding was rejected counts as finished too.
    finished_ = true;
    int written = 0;
    if (EVP_CipherFinal_ex(context_.get(), out.data(), &written) != 1) {
        ThrowCipherError("bad padding or truncated cipher text");
    }
    return static_cast<std::size_t>(written);
}

Bytes CipherStream::Run(ByteView in) {
    // Update may need 16 bytes beyond the input and Finish another 16 from where Update stopped.
    // Encrypting 20 bytes with a 16-byte block: 52 are allocated, Update writes 16, Finish 16, and
    // the result is cut to 32.
    Bytes out(in.size() + 2 * MaxBlockSize);
    std::size_t size = Update(in, out);
    size += Finish(MutableBytes(out).subspan(size));
    out.resize(size);
    return out;
}

}  // namespace engine::crypto
