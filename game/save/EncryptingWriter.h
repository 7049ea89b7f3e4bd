#pragma once
// The encrypting half of a save container: bytes written here are enciphered (AES-256-CBC)
// and appended to the file. Finish adds the padding. Memory stays one output buffer.

#include "engine/crypto/AesCbcEncryptor.h"
#include "engine/crypto/File.h"

namespace VornGames::SaveSystem {

class EncryptingWriter {
public:
    // `file` must outlive the writer; it is written from its current position on.
    EncryptingWriter(engine::File& file, const engine::crypto::AesKey& key,
                     const engine::crypto::AesIv& iv);

    void Write(engine::crypto::ByteView bytes);
    // Writes the last block with its 1 to 16 padding bytes. Nothing may follow.
    void Finish();

private:
    engine::File& file_;
    engine::crypto::AesCbcEncryptor cipher_;
    engine::crypto::Bytes output_;
};

}  // namespace VornGames::SaveSystem
