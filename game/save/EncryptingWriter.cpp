/*
 * Passes plain bytes through the cipher into one reused buffer and on to the file. Finish must
 * come last, once, to release what the cipher still holds.
 */
#include "game/save/EncryptingWriter.h"

#include "game/save/Encryption.h"

#include <algorithm>

namespace VornGames::SaveSystem {

using engine::crypto::ByteView;
using engine::crypto::CipherStream;

EncryptingWriter::EncryptingWriter(engine::File& file, const engine::crypto::AesKey& key,
                                   const engine::crypto::AesIv& iv)
    : file_(file), cipher_(key, iv), output_(Encryption::BufferSize + CipherStream::MaxBlockSize) {}

void EncryptingWriter::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // Pieces are capped because output_ has room for BufferSize bytes plus one block.
        const ByteView piece = bytes.first(std::min<std::size_t>(bytes.size(), Encryption::BufferSize));
        // Can differ from the piece's size: CBC emits whole blocks, and a remainder waits for
        // later bytes.
        const std::size_t size = cipher_.Update(piece, output_);
        file_.Write(ByteView(output_).first(size));
        bytes = bytes.subspan(piece.size());
    }
}

void EncryptingWriter::Finish() {
    const std::size_t size = cipher_.Finish(output_);
    file_.Write(ByteView(output_).first(size));
}

}  // namespace VornGames::SaveSystem
