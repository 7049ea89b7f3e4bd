// The save container: its layout byte for byte, known answers against the openssl tool,
// and the rejection of every wrong passphrase, flipped bit, cut and forged payload.

#include "engine/crypto/AesCbcDecryptor.h"
#include "engine/crypto/AesCbcEncryptor.h"
#include "engine/crypto/FileError.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Sha256.h"
#include "game/save/CryptoHelpException.h"
#include "game/save/Encryption.h"
#include "game/save/ErrorText.h"
#include "tests/engine/crypto/OpenSslTool.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace engine::crypto;
using VornGames::SaveSystem::Encryption;
using brimtest::FromHex;
using brimtest::Hex;

constexpr std::string_view Pass = "brimful test passphrase";
// The full text ErrorText gives, type name included. The tests compare it exactly, so a change of
// wording in either place breaks them.
const std::string Destroyed = "CryptoHelpException: File destroyed";

// A container made offline with `openssl kdf` and `openssl enc -aes-256-cbc -K -iv` for the
// data "Brimful save" under Pass, IV a0..af and salt b0..bf.
constexpr std::string_view FixedContainerHex =
    "a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3b4b5b6b7b8b9babbbcbdbebf"
    "c1856fc25e030b5b0743448e78d36db1948a469c83031e8a731f22d3612b785e"
    "0dd9bb8a0db3d0e11f5e86f455114812f7fdd47360734da48b86b2ebcf990daf";
// Compared apart from the decryption, so that a fault in deriving the key shows up as such and not
// just as a rejected container.
constexpr std::string_view FixedKeyHex = "686b844b473a28b76062da8bb6484bda6c4d2e1d5c92193e1450cd5c60990813";

// The views must stay valid during the call; temporaries such as Int64Le's result live until the
// full expression ends. The bytes returned are a copy of their own.
Bytes Concat(std::initializer_list<ByteView> parts) {
    Bytes out;
    for (const ByteView part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Lowest byte first: 300, which is 0x12c, becomes 2c 01 and six zero bytes.
Bytes Int64Le(std::uint64_t value) {
    Bytes out(8);
    for (std::size_t i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return out;
}

// What the container enciphers: L, tag, data, SHA-256 of the data.
Bytes Payload(const Bytes& data, std::uint64_t length, std::uint64_t tag = Encryption::FcTag) {
    // The digest is taken from the real data whatever length or tag is claimed, so a forged header
    // is the only thing wrong with such a payload. Its size is 8 + 8 + data + 32, that is, 48 more
    // than the data.
    const Sha256Digest digest = Sha256::Of(data);
    return Concat({Int64Le(length), Int64Le(tag), data, digest});
}

// Repeats the key derivation on its own, with 1000 rounds and 32 bytes of key. These numbers must
// match what Encryption uses, or the containers built here would not open.
AesKey KeyFor(std::string_view pass, ByteView salt) {
    AesKey key{};
    std::ranges::copy(Pbkdf2HmacSha1(pass, salt, 1000, 32), key.begin());
    return key;
}

class EncryptionTest : public ::testing::Test {
protected:
    // Overwrites both the plain file and the container file, and returns the container's bytes so
    // that a test can keep them past the next call.
    Bytes Encrypt(const Bytes& data) {
        testsupport::WriteAll(plain, data);
        Encryption::EncryptFile(plain, container, Pass);
        return testsupport::ReadAll(container);
    }

    // Decrypts `bytes` as a save file: "" when accepted, else the warning text of the error.
    std::string Outcome(const Bytes& bytes, std::string_view pass = Pass) {
        // The bytes replace whatever container file was there. After an accepted run the decrypted
        // data is in `out`; after a rejected one a test should look at the returned text alone.
        testsupport::WriteAll(container, bytes);
        try {
            Encryption::DecryptFile(container, out, pass);
            return "";
        } catch (const std::exception& error) {
            return VornGames::SaveSystem::ErrorText(error);
        }
    }

    // A container holding any payload, enciphered as EncryptFile would.
    static Bytes Assemble(const Bytes& payload) {
        // Fixed IV and salt will do here, as the tests using this look at the payload. The order
        // is IV, salt, cipher text, and the encryptor adds the padding itself.
        AesIv iv{};
        iv.fill(0xa5);
        const Bytes salt(16, 0x5a);
        return Concat({iv, salt, AesCbcEncryptor(KeyFor(Pass, salt), iv).Run(payload)});
    }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    testsupport::TempFolder dir;
    fs::path plain = dir / "plain.bin";
    fs::path container = dir / "save.dat";
    fs::path out = dir / "out.bin";
};

// The container is 32 bytes of IV and salt plus the padded payload. Padding adds 1 to 16 bytes, so
// an exact multiple still grows by a block: no data gives 48, padded to 64, in all 96. Twelve
// bytes give 60, also padded to 64; 17 give 65, padded to 80, in all 112.
TEST_F(EncryptionTest, ContainerSizeFollowsThePaddedPayloadAndRoundTrips) {
    const std::size_t B = Encryption::BufferSize;
    const struct {
        std::size_t dataSize;
        std::size_t containerSize;
    } cases[] = {
        {0, 96}, {12, 96}, {17, 112},
        {B, 32 + 16 * ((48 + B) / 16 + 1)},          // one whole piece, no remainder
        {B + 1, 32 + 16 * ((48 + B + 1) / 16 + 1)},  // one whole piece and a 1-byte piece
        {3 * B + 5, 32 + 16 * ((48 + 3 * B + 5) / 16 + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataSize);
        const Bytes data = RandomBytes(c.dataSize);
        EXPECT_EQ(Encrypt(data).size(), c.containerSize);
        Encryption::DecryptFile(container, out, Pass);
        EXPECT_EQ(testsupport::ReadAll(out), data);
    }
}

// IV and salt must be drawn anew for each encryption, or equal saves would give equal containers.
// They are compared separately, since a difference in one would hide a repeat of the other.
TEST_F(EncryptionTest, SameFileTwiceGivesTwoContainersThatBothDecrypt) {
    const Bytes data = RandomBytes(40);
    const Bytes first = Encrypt(data);
    const Bytes second = Encrypt(data);
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16)) << "IV";
    EXPECT_NE(Bytes(first.begin() + 16, first.begin() + 32), Bytes(second.begin() + 16, second.begin() + 32)) << "salt";
    for (const Bytes& c : {first, second}) {
        EXPECT_EQ(Outcome(c), "");
        EXPECT_EQ(testsupport::ReadAll(out), data);
    }
}

// Takes the container apart by hand: IV at 0, salt at 16, body from 32. The key is derived again
// from the salt found there, so this also shows that the stored salt is the one used.
TEST_F(EncryptionTest, BodyDeciphersToLengthTagDataAndDigest) {
    const Bytes data = RandomBytes(300);
    const Bytes bytes = Encrypt(data);
    AesIv iv{};
    std::copy_n(bytes.begin(), 16, iv.begin());
    const Bytes salt(bytes.begin() + 16, bytes.begin() + 32);
    const Bytes body(bytes.begin() + 32, bytes.end());
    const AesKey key = KeyFor(Pass, salt);
    const Bytes expected = Payload(data, data.size());
    EXPECT_EQ(Hex(AesCbcDecryptor(key, iv).Run(body)), Hex(expected));
    EXPECT_EQ(Hex(ByteView(expected).subspan(8, 8)), "4252494d46554c31");  // "BRIMFUL1"

    // Skipping comes after the checks with the built-in cipher, which have then already run.
    if (!brimtest::HaveOpenSsl()) GTEST_SKIP() << "no openssl tool for the live check";
    testsupport::WriteAll(dir / "body", body);
    // The tool removes the padding itself, so its output is compared with the bare payload.
    const auto tool = brimtest::RunCommand("openssl enc -d -aes-256-cbc -K " + Hex(key) + " -iv " + Hex(iv) +
                                           " -in " + (dir / "body").string());
    ASSERT_TRUE(tool.has_value());
    EXPECT_EQ(Hex(*tool), Hex(expected));
}

TEST_F(EncryptionTest, ReadsAContainerMadeByTheStandardTools) {
    const Bytes fixed = FromHex(FixedContainerHex);
    // Bytes 16 to 31 of the container are its salt.
    EXPECT_EQ(Hex(KeyFor(Pass, ByteView(fixed).subspan(16, 16))), FixedKeyHex);
    ASSERT_EQ(Outcome(fixed), "");
    const Bytes data = testsupport::ReadAll(out);
    EXPECT_EQ(std::string(data.begin(), data.end()), "Brimful save");

    BRIMTEST_SKIP_WITHOUT_OPENSSL();
    const Bytes live = RandomBytes(1000);
    const Bytes iv = RandomBytes(16);
    const Bytes salt = RandomBytes(16);
    // The kdf command prints the key as hex pairs with colons between them, while -K wants plain
    // digits; tr removes the colons and the line end.
    const auto key = brimtest::RunCommand("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt " +
                                          brimtest::ShellQuote("pass:" + std::string(Pass)) + " -kdfopt hexsalt:" +
                                          Hex(salt) + " -kdfopt iter:1000 PBKDF2 | tr -d ':\\n'");
    ASSERT_TRUE(key.has_value());
    testsupport::WriteAll(dir / "payload", Payload(live, live.size()));
    const auto body = brimtest::RunCommand("openssl enc -e -aes-256-cbc -K " + *key + " -iv " + Hex(iv) + " -in " +
                                           (dir / "payload").string());
    ASSERT_TRUE(body.has_value());
    // The tool's output goes through hex and back to become Bytes, which Concat can take.
    ASSERT_EQ(Outcome(Concat({iv, salt, brimtest::FromHex(Hex(*body))})), "");
    EXPECT_EQ(testsupport::ReadAll(out), live);
}

// The wrong passphrases include near misses: one letter's case, one trailing space. The answer
// must be this exact text and not a cipher error. A wrong key nearly always spoils the padding as
// well, so the deciphered header has to be judged before a padding error is reported.
TEST_F(EncryptionTest, WrongPassphraseSaysFileDestroyed) {
    const Bytes bytes = Encrypt(RandomBytes(17));
    for (const std::string_view pass : {"", "brimful test passphrasE", "brimful test passphrase ", "x"}) {
        EXPECT_EQ(Outcome(bytes, pass), Destroyed) << "passphrase '" << pass << "'";
    }
}

// rfind with position 0 looks at the start alone, so this is a test for a prefix. An empty
// outcome, meaning accepted, does not count as a rejection, and neither does a FileError.
bool IsRejection(const std::string& outcome) {
    return outcome == Destroyed || outcome.rfind("CipherError: ", 0) == 0;
}

// 17 bytes make a container of 112, so 896 flips are tried. Bit 130, for example, is byte 16 with
// mask 4: the first salt byte, which changes the whole key. A flipped IV bit flips the same bit of
// the length or tag; damage further on reaches the data, digest or padding. Hence either kind of
// rejection will do.
TEST_F(EncryptionTest, EveryFlippedBitIsRejected) {
    const Bytes good = Encrypt(RandomBytes(17));
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes bad = good;
        bad[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        const std::string outcome = Outcome(bad);
        ASSERT_TRUE(IsRejection(outcome)) << "bit " << bit << ": '" << outcome << "'";
    }
}

TEST_F(EncryptionTest, EveryCutAndEveryAppendedTailIsRejected) {
    const Bytes good = Encrypt(RandomBytes(17));
    for (std::size_t size = 0; size < good.size(); ++size) {
        const std::string outcome = Outcome(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
        ASSERT_TRUE(IsRejection(outcome)) << "cut to " << size << ": '" << outcome << "'";
        // Below 32 bytes there is no complete IV and salt, so the file must be refused as a cipher
        // error, before any payload could be judged.
        if (size < 32) {
            EXPECT_EQ(outcome.rfind("CipherError: ", 0), 0u) << "cut to " << size;
        }
    }
    // Tails of 1 and 15 bytes break the 16-byte block size; 16 and 32 keep it, so those must be
    // caught by something other than alignment.
    for (const std::size_t extra : {1u, 15u, 16u, 32u}) {
        Bytes longer = Concat({good, RandomBytes(extra)});
        EXPECT_TRUE(IsRejection(Outcome(longer))) << extra << " bytes appended";
    }
}

TEST_F(EncryptionTest, ForgedPayloadsAreRejected) {
    const Bytes data = RandomBytes(12);
    const Bytes d16 = RandomBytes(16);
    const std::uint64_t n = data.size();
    // Sixteen zero bytes enciphered after a valid 16-byte payload, the padding block then
    // dropped: the size is right but the last block is no padding.
    Bytes badPadding = Assemble(Concat({Payload(d16, 16), Bytes(16, 0)}));
    // The payload of 64 and the 16 zeros are padded to 96, making a container of 128. Cut to 112,
    // it has exactly the size that 16 bytes of data call for.
    badPadding.resize(badPadding.size() - 16);
    // Twelve bytes make a payload of 60. Claiming 13 or 11 would mean 61 or 59, which also pad to
    // 64, so the container's size gives nothing away and the contents must. A length of 100 would
    // need 192 bytes instead of 96. The extreme lengths try negative values and the overflow from
    // adding to the maximum. The two valid entries show that Assemble itself builds containers
    // that are accepted.
    const struct {
        const char* name;
        Bytes container;
        std::string outcome;
    } cases[] = {
        {"valid", Assemble(Payload(data, n)), ""},
        {"valid and empty", Assemble(Payload({}, 0)), ""},
        {"other tag", Assemble(Payload(data, n, Encryption::FcTag ^ 1)), Destroyed},
        {"length -1", Assemble(Payload(data, static_cast<std::uint64_t>(-1))), Destroyed},
        {"length minimum", Assemble(Payload(data, std::uint64_t{1} << 63)), Destroyed},
        {"length maximum", Assemble(Payload(data, (std::uint64_t{1} << 63) - 1)), Destroyed},
        {"length one more, same size", Assemble(Payload(data, n + 1)), Destroyed},
        {"length one less, same size", Assemble(Payload(data, n - 1)), Destroyed},
        {"length of another size", Assemble(Payload(data, 100)), Destroyed},
        {"byte after the digest", Assemble(Concat({Payload(data, n), AsBytes("X")})), Destroyed},
        {"bad padding", badPadding, "CipherError: bad padding or truncated cipher text (bad decrypt)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome(c.container), c.outcome) << c.name;
    }
}

// A missing input must leave no output file behind, in either direction.
TEST_F(EncryptionTest, FileErrorsPassUnchangedAndMakeNoOutput) {
    const fs::path missing = dir / "missing.bin";
    EXPECT_THROW(Encryption::EncryptFile(missing, container, Pass), engine::FileError);
    EXPECT_FALSE(fs::exists(container));
    EXPECT_THROW(Encryption::DecryptFile(missing, out, Pass), engine::FileError);
    EXPECT_FALSE(fs::exists(out));
    // The input exists this time, so the error comes from the output side, whose folder is
    // missing.
    testsupport::WriteAll(plain, RandomBytes(5));
    EXPECT_THROW(Encryption::EncryptFile(plain, dir / "no-folder" / "save.dat", Pass), engine::FileError);
    try {
        Encryption::DecryptFile(missing, out, Pass);
    } catch (const std::exception& error) {
        // The path follows the quote and changes with the temporary folder, so just the start of
        // the text is compared. That this call throws at all was checked above.
        EXPECT_EQ(VornGames::SaveSystem::ErrorText(error).rfind("FileError: cannot open for reading '", 0), 0u)
            << VornGames::SaveSystem::ErrorText(error);
    }
}

// Reads the process's own descriptor list, as Linux offers it. The listing holds a descriptor open
// itself, but it does so in both counts, and the test looks at their difference.
std::size_t OpenFileCount() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(EncryptionTest, EveryPathClosesItsFiles) {
    const Bytes good = Encrypt(RandomBytes(17));
    // Counted after a first encryption, so that anything opened once and kept open is already
    // included.
    const std::size_t before = OpenFileCount();
    // Runs through success, a wrong passphrase, a cut in the last block, a cut inside the salt, a
    // missing input and a missing output folder. A file left open by one of them would raise the
    // final count.
    EXPECT_EQ(Outcome(good), "");
    EXPECT_EQ(Outcome(good, "wrong"), Destroyed);
    EXPECT_NE(Outcome(Bytes(good.begin(), good.end() - 1)), "");
    EXPECT_NE(Outcome(Bytes(good.begin(), good.begin() + 20)), "");
    EXPECT_THROW(Encryption::EncryptFile(dir / "missing", container, Pass), engine::FileError);
    EXPECT_THROW(Encryption::EncryptFile(plain, dir / "no-folder" / "x", Pass), engine::FileError);
    Encrypt(RandomBytes(3));
    EXPECT_EQ(OpenFileCount(), before);
}

}  // namespace
