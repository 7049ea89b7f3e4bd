/*
 * Keeps a window, begin_ to end_, of plain bytes in output_. Take, Read and AtEnd consume or test
 * that window and call Refill only when it is empty, so no unread byte is overwritten.
 */
#include "game/save/DecryptingReader.h"

#include "game/save/Encryption.h"

#include <algorithm>
#include <cstring>

namespace VornGames::SaveSystem {

using engine::crypto::ByteView;
using engine::crypto::CipherStream;
using engine::crypto::MutableBytes;

DecryptingReader::DecryptingReader(engine::File& file, const engine::crypto::AesKey& key,
                                   const engine::crypto::AesIv& iv)
    : file_(file),
      cipher_(key, iv),
      input_(Encryption::BufferSize),
      output_(Encryption::BufferSize + CipherStream::MaxBlockSize) {}

ByteView DecryptingReader::Take(std::size_t max) {
    // A loop, since a successful Refill may still yield nothing, as when the last block is all
    // padding.
    while (begin_ == end_) {
        if (!Refill()) {
            return {};
        }
    }
    // May be less than asked even in mid-stream, because a view cannot span two refills; Read
    // joins the pieces.
    const std::size_t size = std::min(max, end_ - begin_);
    const ByteView bytes = ByteView(output_).subspan(begin_, size);
    begin_ += size;
    return bytes;
}

std::size_t DecryptingReader::Read(MutableBytes out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        const ByteView bytes = Take(out.size() - filled);
        if (bytes.empty()) {
            break;
        }
        std::memcpy(out.data() + filled, bytes.data(), bytes.size());
        filled += bytes.size();
    }
    return filled;
}

// May replace the buffer's contents, so a view from an earlier Take must not be used afterwards.
bool DecryptingReader::AtEnd() {
    while (begin_ == end_) {
        if (!Refill()) {
            return true;
        }
    }
    return false;
}

bool DecryptingReader::Refill() {
    if (cipher_.Finished()) {
        return false;
    }
    begin_ = 0;
    const std::size_t read = file_.Read(input_);
    // Finish only once the file is used up: the tag check must see the first block
    // before a bad padding (a wrong passphrase) can raise anything.
    end_ = read > 0 ? cipher_.Update(ByteView(input_).first(read), output_) : cipher_.Finish(output_);
    return true;
}

}  // namespace VornGames::SaveSystem
