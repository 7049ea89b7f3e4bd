#pragma once
// The decrypting half of a save container: reads the file's cipher text in pieces of
// Encryption::BufferSize and hands out the plain bytes. Reaching the end finishes the
// cipher, which checks the padding (engine::crypto::CipherError when bad). Memory stays
// one input and one output buffer, whatever the file's size.

#include "engine/crypto/AesCbcDecryptor.h"
#include "engine/crypto/File.h"

namespace VornGames::SaveSystem {

class DecryptingReader {
public:
    // `file` must outlive the reader; it is read from its current position to its end.
    DecryptingReader(engine::File& file, const engine::crypto::AesKey& key,
                     const engine::crypto::AesIv& iv);

    // The next plain bytes, at most `max` of them, valid until the next call; empty at the end.
    [[nodiscard]] engine::crypto::ByteView Take(std::size_t max);
    // Fills `out`; fewer bytes only at the end of the stream. Returns the count.
    [[nodiscard]] std::size_t Read(engine::crypto::MutableBytes out);
    // True when no plain byte is left. Runs the cipher to its end, padding check included.
    [[nodiscard]] bool AtEnd();

private:
    // Decrypts the next piece of the file; false once the cipher is finished.
    bool Refill();

    engine::File& file_;
    engine::crypto::AesCbcDecryptor cipher_;
    engine::crypto::Bytes input_;
    engine::crypto::Bytes output_;
    std::size_t begin_ = 0;  // first unread plain byte in output_
    std::size_t end_ = 0;    // one past the last plain byte in output_
};

}  // namespace VornGames::SaveSystem
