// SHA-256, MD5 and PBKDF2-HMAC-SHA1 against published vectors (FIPS 180, RFC 1321,
// RFC 6070), fixed vectors from `openssl kdf`, and the tool itself where installed.

#include "engine/crypto/Md5.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Sha256.h"
#include "tests/engine/crypto/OpenSslTool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::crypto;
using brimtest::FromHex;
using brimtest::Hex;

TEST(Sha256, MatchesKnownAnswersWholeAndStreamed) {
    // The third text has 56 bytes. SHA-256 adds at least 9 bytes of padding and length, and 56 + 9
    // = 65 exceeds the 64-byte block, so the padding spills into a second block.
    const struct {
        std::string text;
        std::string digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Hex(Sha256::Of(AsBytes(c.text))), c.digest);
        Sha256 streamed;
        // Feeding single bytes makes the hash gather its blocks across calls, and the digest must
        // not depend on how the text was split.
        for (const char ch : c.text) {
            streamed.Update(AsBytes(std::string_view(&ch, 1)));
        }
        EXPECT_EQ(Hex(streamed.Finish()), c.digest);
    }
}

TEST(Md5, MatchesKnownAnswers) {
    EXPECT_EQ(Hex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    // This digest is also the key that the triple DES tests work with.
    EXPECT_EQ(Hex(Md5(AsBytes("key"))), "3c6e0b8a9c15224a8228b9a98ca1531d");
}

TEST(Pbkdf2HmacSha1, MatchesKnownAnswers) {
    // The 20-byte keys need one SHA-1 output each. The 32-byte key needs two, the second cut to 12
    // bytes, so it also covers the block counter and the cut. One and two iterations differ by a
    // single round of the inner loop.
    const struct {
        std::string password;
        std::string saltHex;
        int iterations;
        std::size_t length;
        std::string key;
    } cases[] = {
        // RFC 6070.
        {"password", "73616c74", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "73616c74", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "73616c74", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        // The save container's shape: 16-byte salt, 1000 iterations, 32 bytes (openssl kdf).
        {"secret", "009e604a6e419cd6a010ed980eea3d8a", 1000, 32,
         "b054b25cf15c5e093100214b7cbd9d49b6e163a979efc91aa818b8a2f664ee1d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " x" + std::to_string(c.iterations));
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(c.password, FromHex(c.saltHex), c.iterations, c.length)), c.key);
    }
}

TEST(Pbkdf2HmacSha1, AgreesWithOpenSslTool) {
    BRIMTEST_SKIP_WITHOUT_OPENSSL();
    // Quotes, a dollar sign, a semicolon and a backslash would be changed or split by the shell,
    // so the result also depends on ShellQuote passing them through unaltered.
    const std::string password = "a \"quoted\"; $HOME \\ pass";
    const Bytes salt = RandomBytes(16);
    const auto out = brimtest::RunCommand(
        "openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt " + brimtest::ShellQuote("pass:" + password) +
        " -kdfopt hexsalt:" + Hex(salt) + " -kdfopt iter:1000 PBKDF2");
    ASSERT_TRUE(out.has_value());
    std::string tool;
    // The tool prints upper-case digit pairs with colons between them. Keeping the hex digits
    // alone, in lower case, turns "AB:0C" into "ab0c", the form that Hex gives.
    for (const char c : *out) {
        if (std::isxdigit(static_cast<unsigned char>(c))) tool += static_cast<char>(std::tolower(c));
    }
    EXPECT_EQ(tool, Hex(Pbkdf2HmacSha1(password, salt, 1000, 32)));
}

TEST(RandomBytes, GivesTheCountAskedForFreshEachTime) {
    EXPECT_TRUE(RandomBytes(0).empty());
    const Bytes a = RandomBytes(32);
    const Bytes b = RandomBytes(32);
    ASSERT_EQ(a.size(), 32u);
    // Two independent draws of 32 bytes are equal with a chance of 1 in 2^256, so equality means a
    // repeated sequence.
    EXPECT_NE(a, b);
}

}  // namespace
