/*
 * Turns a plain file into an encrypted container and back, one buffer of data at a time. Both
 * directions derive the key from the password and the salt at the front, then pass head, data and
 * digest through one cipher stream, so DecryptFile must read in the order EncryptFile writes.
 * Plain bytes reach the output before the digest behind them can be compared, so the output counts
 * only once DecryptFile returns without throwing.
 */
#include "game/save/Encryption.h"

#include "engine/crypto/CipherError.h"
#include "engine/crypto/File.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Sha256.h"
#include "game/save/CryptoHelpException.h"
#include "game/save/DecryptingReader.h"
#include "game/save/EncryptingWriter.h"

#include <algorithm>

namespace VornGames::SaveSystem {

using engine::File;
using engine::crypto::AesBlockSize;
using engine::crypto::AesIv;
using engine::crypto::AesKey;
using engine::crypto::ByteView;
using engine::crypto::Bytes;
using engine::crypto::Sha256;
using engine::crypto::Sha256Digest;
using engine::crypto::Sha256Size;

namespace {

constexpr std::size_t IvSize = AesBlockSize;
constexpr std::size_t SaltSize = 16;
constexpr std::size_t ClearSize = IvSize + SaltSize;
constexpr std::size_t HeadSize = 16;  // L and FcTag
// Part of the format: another count derives another key, and containers already written no longer
// decipher.
constexpr int KeyIterations = 1000;

const char* const Destroyed = "File destroyed";

// Least significant byte first, by shifts, so the machine's byte order plays no part: a length of
// 300 (0x12C) gives 2C 01 and six zeros, then the tag's eight bytes.
std::array<std::uint8_t, HeadSize> EncodeHead(std::int64_t length, std::uint64_t tag) {
    std::array<std::uint8_t, HeadSize> head{};
    for (std::size_t i = 0; i < 8; ++i) {
        head[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(length) >> (8 * i));
        head[8 + i] = static_cast<std::uint8_t>(tag >> (8 * i));
    }
    return head;
}

// Needs at least eight bytes and ignores the rest, so DecryptFile can pass the whole head to get
// the length. Each byte is widened before shifts of up to 56 bits, too far for an int.
std::uint64_t DecodeUInt64(ByteView bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return value;
}

// A damaged first block can carry any length; only one that matches the container's
// size is trusted, so the reader can neither run on nor take a negative count.
bool LengthFitsContainer(std::int64_t length, std::int64_t encryptedSize) {
    constexpr std::int64_t fixed = HeadSize + Sha256Size;
    constexpr std::int64_t block = AesBlockSize;
    // The upper bound also keeps fixed + length from overflowing below.
    if (length < 0 || length > encryptedSize) {
        return false;
    }
    // Padding adds 1 to 16 bytes, so a payload of whole blocks still gains one: length 100 gives
    // 148 / 16 + 1 = 10 blocks, 160 bytes, and length 96 gives 144 / 16 + 1 = 10 as well.
    return encryptedSize == block * ((fixed + length) / block + 1);
}

// Copies L data bytes from the reader to the output and the digest in pieces of at most
// BufferSize. Returns the bytes delivered, fewer than L only when the stream ran dry.
std::int64_t CopyData(DecryptingReader& reader, File& output, Sha256& digest, std::int64_t length) {
    std::int64_t count = 0;
    while (count < length) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length - count, Encryption::BufferSize));
        const ByteView piece = reader.Take(want);
        if (piece.empty()) {
            break;
        }
        output.Write(piece);
        digest.Update(piece);
        count += static_cast<std::int64_t>(piece.size());
    }
    return count;
}

}  // namespace

void Encryption::EncryptFile(const std::filesystem::path& inFile,
                             const std::filesystem::path& outFile, std::string_view password) {
    File input = File::OpenRead(inFile);
    File output = File::OpenWrite(outFile);
    // The head precedes the data, so the size is taken up front; the input must not change length
    // during the copy, or DecryptFile will reject the container.
    const std::int64_t length = input.Size();
    const Bytes iv = GenerateRandomBytes(IvSize);
    const Bytes salt = GenerateRandomBytes(SaltSize);
    AesIv cipherIv{};
    std::copy(iv.begin(), iv.end(), cipherIv.begin());
    output.Write(iv);
    output.Write(salt);
    EncryptingWriter writer(output, CreateRijndael(password, salt), cipherIv);

    Sha256 digest;
    writer.Write(EncodeHead(length, FcTag));
    Bytes buffer(BufferSize);
    // An empty input skips the loop: the payload is then the head and the digest of no bytes, 48
    // bytes padded to 64.
    while (const std::size_t size = input.Read(buffer)) {
        const ByteView piece = ByteView(buffer).first(size);
        writer.Write(piece);
        digest.Update(piece);
    }
    writer.Write(digest.Finish());
    writer.Finish();
    output.Close();
}

void Encryption::DecryptFile(const std::filesystem::path& inFile,
                             const std::filesystem::path& outFile, std::string_view password) {
    File input = File::OpenRead(inFile);
    File output = File::OpenWrite(outFile);
    const std::int64_t encryptedSize = input.Size() - static_cast<std::int64_t>(ClearSize);
    std::array<std::uint8_t, ClearSize> clear{};
    // A file under 32 bytes makes encryptedSize negative, but it is turned away here before that
    // value is used.
    if (input.Read(clear) < clear.size()) {
        throw engine::crypto::CipherError("container is shorter than its 32-byte clear header");
    }
    AesIv iv{};
    std::copy_n(clear.begin(), IvSize, iv.begin());
    DecryptingReader reader(input, CreateRijndael(password, ByteView(clear).subspan(IvSize)), iv);

    // The tag comes first: a wrong passphrase is told as such, before any other check.
    std::array<std::uint8_t, HeadSize> head{};
    if (reader.Read(head) < head.size() || DecodeUInt64(ByteView(head).subspan(8)) != FcTag) {
        throw CryptoHelpException(Destroyed);
    }
    const auto length = static_cast<std::int64_t>(DecodeUInt64(head));
    if (!LengthFitsContainer(length, encryptedSize)) {
        throw CryptoHelpException(Destroyed);
    }

    Sha256 digest;
    const std::int64_t count = CopyData(reader, output, digest, length);
    const Sha256Digest computed = digest.Finish();
    output.Close();

    Sha256Digest stored{};
    // Must directly follow CopyData, which leaves the stream at the first byte after the data,
    // where the digest starts.
    if (reader.Read(stored) < stored.size() || !CheckByteArrays(stored, computed)) {
        throw CryptoHelpException(Destroyed);
    }
    // Finishing checks the padding; a byte between the digest and it is damage.
    if (!reader.AtEnd()) {
        throw CryptoHelpException(Destroyed);
    }
    if (count != length) {
        throw CryptoHelpException("File size mismatch");
    }
}

AesKey Encryption::CreateRijndael(std::string_view password, ByteView salt) {
    const Bytes derived = engine::crypto::Pbkdf2HmacSha1(password, salt, KeyIterations, sizeof(AesKey));
    AesKey key{};
    std::copy(derived.begin(), derived.end(), key.begin());
    return key;
}

Bytes Encryption::GenerateRandomBytes(std::size_t count) {
    return engine::crypto::RandomBytes(count);
}

bool Encryption::CheckByteArrays(ByteView b1, ByteView b2) {
    // The four-iterator form compares lengths too, so views of different sizes are unequal and
    // neither is read past its end.
    return std::equal(b1.begin(), b1.end(), b2.begin(), b2.end());
}

}  // namespace VornGames::SaveSystem
