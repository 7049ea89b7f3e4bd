// AES-256-CBC and two-key triple DES, both with PKCS#7, against fixed vectors made with
// `openssl enc` and, where the tool is installed, against the tool itself.

#include "engine/crypto/AesCbcDecryptor.h"
#include "engine/crypto/AesCbcEncryptor.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CipherError.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/TripleDesEcb.h"
#include "tests/engine/crypto/OpenSslTool.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace engine::crypto;
using brimtest::FromHex;
using brimtest::Hex;

// Takes the first N bytes of the text, which must spell at least that many: the copy does not
// check. A 32-byte key needs 64 digits.
template <std::size_t N>
std::array<std::uint8_t, N> ArrayFromHex(std::string_view hex) {
    std::array<std::uint8_t, N> out{};
    const auto bytes = FromHex(hex);
    std::copy_n(bytes.begin(), N, out.begin());
    return out;
}

const AesKey TestKey = ArrayFromHex<32>("000819304d06603ce44daf5fc05ed62e689b1ee62bc7f7831c7e8cec6557a7c0");
const AesIv TestIv = ArrayFromHex<16>("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");

// An input and its expected result. The hex is in lower case because it is compared as text with
// the output of Hex.
struct AesVector {
    std::string plain;
    std::string cipherHex;
};

// The plain lengths are 0, 7, 16 and 35 bytes, which PKCS#7 padding extends to 16, 16, 32 and 48.
// Tests below pick entries 2 and 3 by index, so the order matters.
const AesVector AesVectors[] = {
    {"", "edaf9e57d045ac857f023f9dc238b14e"},
    {"Brimful", "ca5e32a3246d67e19ed534032f953bb8"},
    {"0123456789abcdef", "cd951146cc74046a56c93a30e4a7cd50e5644b147420cb090229d6c7b90ed616"},
    {"Water, lava and acid roll into cups",
     "b0ac5b110ea58129adf3644fd310ad6861f4ff5023d8f3ec410925623cd55141074c68737af266e7e77e4a65a5011333"},
};

// Feeds `in` in pieces of `piece` bytes, as a file copy does.
Bytes RunInPieces(CipherStream& stream, ByteView in, std::size_t piece) {
    Bytes out;
    // One call can return bytes held back from an earlier piece on top of the current ones, so the
    // buffer has room for an extra block.
    Bytes buffer(piece + CipherStream::MaxBlockSize);
    // The last piece may be shorter: 35 bytes in pieces of 17 go in as 17, 17 and 1. Empty input
    // skips the loop and leaves all the output to Finish.
    for (std::size_t at = 0; at < in.size(); at += piece) {
        const std::size_t size = stream.Update(in.subspan(at, std::min(piece, in.size() - at)), buffer);
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    }
    // Without this call the end of the data would be missing: an encryptor adds its padding block
    // here, and a decryptor releases what is left of the block it held back.
    const std::size_t size = stream.Finish(buffer);
    out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
    return out;
}

TEST(AesCbc, MatchesKnownAnswersWholeAndInPieces) {
    for (const AesVector& v : AesVectors) {
        SCOPED_TRACE(v.plain);
        const Bytes expected = FromHex(v.cipherHex);
        EXPECT_EQ(Hex(AesCbcEncryptor(TestKey, TestIv).Run(AsBytes(v.plain))), v.cipherHex);
        // Sizes below a block, exactly one block and one byte more, so that block borders fall at
        // different places within the pieces.
        for (const std::size_t piece : {1u, 5u, 16u, 17u}) {
            // A stream carries its chaining state and buffered bytes from call to call, so each
            // run starts with a new one.
            AesCbcEncryptor encryptor(TestKey, TestIv);
            EXPECT_EQ(RunInPieces(encryptor, AsBytes(v.plain), piece), expected) << "piece " << piece;
            AesCbcDecryptor decryptor(TestKey, TestIv);
            const Bytes plain = RunInPieces(decryptor, expected, piece);
            EXPECT_EQ(std::string(plain.begin(), plain.end()), v.plain) << "piece " << piece;
        }
    }
}

TEST(AesCbc, DecryptorHoldsTheLastBlockUntilFinish) {
    const Bytes cipher = FromHex(AesVectors[2].cipherHex);  // 16 plain bytes + a padding block
    AesCbcDecryptor decryptor(TestKey, TestIv);
    Bytes out(cipher.size() + CipherStream::MaxBlockSize);
    // Both blocks go in but one comes out, because the decryptor cannot know yet whether the
    // second is the last and carries padding.
    EXPECT_EQ(decryptor.Update(cipher, out), 16u);
    // The held block turns out to be 16 bytes of padding, so nothing of it is output.
    EXPECT_EQ(decryptor.Finish(out), 0u);
}

TEST(AesCbc, FinishRejectsBadCipherTexts) {
    // Sixteen zero bytes enciphered, then the padding block dropped: the last plain block
    // is all zeros, which no PKCS#7 padding spells.
    Bytes zeroPadding = AesCbcEncryptor(TestKey, TestIv).Run(Bytes(16, 0));
    zeroPadding.resize(16);
    // Leaves 47 of 48 bytes. The empty case below fails for another reason: even an empty text
    // enciphers to one whole padding block.
    Bytes cutInBlock = FromHex(AesVectors[3].cipherHex);
    cutInBlock.pop_back();
    const struct {
        const char* name;
        Bytes cipher;
    } cases[] = {{"zero padding", zeroPadding}, {"cut inside a block", cutInBlock}, {"empty", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AesCbcDecryptor decryptor(TestKey, TestIv);
        EXPECT_THROW(static_cast<void>(decryptor.Run(c.cipher)), CipherError);
    }
    // EXPECT_THROW does not hand over the exception, so the call is repeated to look at its kind
    // and message.
    try {
        static_cast<void>(AesCbcDecryptor(TestKey, TestIv).Run(zeroPadding));
        ADD_FAILURE() << "zero padding accepted";
    } catch (const CipherError& error) {
        EXPECT_EQ(error.Kind(), "CipherError");
        EXPECT_NE(std::string(error.what()).find("bad padding"), std::string::npos) << error.what();
    }
}

TEST(AesCbc, AgreesWithOpenSslTool) {
    BRIMTEST_SKIP_WITHOUT_OPENSSL();
    testsupport::TempFolder dir;
    // Sizes on both sides of the 16-byte block border, plus one of many blocks. The data is
    // random, so each run compares new input.
    for (const std::size_t size : {0u, 1u, 15u, 16u, 1000u}) {
        const Bytes plain = RandomBytes(size);
        testsupport::WriteAll(dir / "plain", plain);
        const auto out = brimtest::RunCommand("openssl enc -aes-256-cbc -K " + Hex(TestKey) + " -iv " +
                                              Hex(TestIv) + " -in " + (dir / "plain").string());
        ASSERT_TRUE(out.has_value());
        // Compared as hex, so that a mismatch prints readably and the tool's output, held in a
        // string, can be set against bytes.
        EXPECT_EQ(Hex(*out), Hex(AesCbcEncryptor(TestKey, TestIv).Run(plain))) << "size " << size;
    }
}

// Save-file names use the MD5 of the key text as the two-key triple-DES key.
const TripleDesKey KeyOfKey = Md5(AsBytes("key"));

TEST(TripleDesEcb, MatchesKnownAnswers) {
    // Checks the key first, so that a wrong MD5 is reported as such and not as a wrong cipher
    // text.
    ASSERT_EQ(Hex(KeyOfKey), "3c6e0b8a9c15224a8228b9a98ca1531d");
    // ECB enciphers equal blocks equally. The result for empty input is the block that is all
    // padding, and it therefore returns as the last block of the 8-byte and 16-byte texts.
    const struct {
        std::string plain;
        std::string cipherHex;
    } cases[] = {
        {"", "cc035d7a924dad5c"},
        {"Brimful", "6b34b1c841fac3f1"},
        {"12345678", "977f4fa07d0a04fecc035d7a924dad5c"},  // a whole block gains a padding block
        {"LevelProgression", "52b0c2dfab95a2f9f502a63394a3eadecc035d7a924dad5c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Hex(TripleDesEcb::Encrypt(AsBytes(c.plain), KeyOfKey)), c.cipherHex);
        const Bytes plain = TripleDesEcb::Decrypt(FromHex(c.cipherHex), KeyOfKey);
        EXPECT_EQ(std::string(plain.begin(), plain.end()), c.plain);
    }
    // The same padding block in Base64: 8 bytes become 12 characters, the last of them a padding
    // sign.
    EXPECT_EQ(Base64::Encode(TripleDesEcb::Encrypt({}, KeyOfKey)), "zANdepJNrVw=");
}

TEST(TripleDesEcb, DecryptRejectsPartialBlocksAndBadPadding) {
    // Nine bytes are one whole block and one byte of the next.
    Bytes partial = FromHex("52b0c2dfab95a2f9f5");
    // The first block of "LevelProgression" alone ends in text, not padding.
    Bytes noPadding = FromHex("52b0c2dfab95a2f9");
    for (const Bytes& cipher : {partial, noPadding, Bytes{}}) {
        EXPECT_THROW(static_cast<void>(TripleDesEcb::Decrypt(cipher, KeyOfKey)), CipherError) << Hex(cipher);
    }
}

TEST(TripleDesEcb, AgreesWithOpenSslTool) {
    BRIMTEST_SKIP_WITHOUT_OPENSSL();
    testsupport::TempFolder dir;
    const TripleDesKey key = Md5(AsBytes("another key text"));
    // Sizes around the 8-byte block of triple DES: just below, exactly on and just above the
    // border.
    for (const std::size_t size : {0u, 7u, 8u, 9u, 100u}) {
        const Bytes plain = RandomBytes(size);
        testsupport::WriteAll(dir / "plain", plain);
        // This mode of the tool is two-key triple DES in ECB, so it takes the 16-byte key and no
        // initial vector.
        const auto out = brimtest::RunCommand("openssl enc -des-ede -K " + Hex(key) + " -in " +
                                              (dir / "plain").string());
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(Hex(*out), Hex(TripleDesEcb::Encrypt(plain, key))) << "size " << size;
    }
}

}  // namespace
