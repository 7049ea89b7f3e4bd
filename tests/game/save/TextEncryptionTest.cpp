// Save-file names: the same name under the same key always gives the same letters and
// digits; complete Base64 deciphers back to the text.

#include "engine/crypto/Base64.h"
#include "engine/crypto/Base64Error.h"
#include "engine/crypto/CipherError.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TripleDesEcb.h"
#include "game/save/TextEncryption.h"
#include "tests/engine/crypto/OpenSslTool.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SO::TextEncryption;
using namespace engine::crypto;

// Fixed vectors from `openssl enc -des-ede -K <MD5 of "key">`, then `base64`.
TEST(TextEncryption, MatchesKnownAnswersAndStripsBase64Punctuation) {
    // Both forms are kept because they serve opposite directions: `fileName` checks Encrypt, while
    // Decrypt needs `base64` with its punctuation. For "Resource", 8 bytes are padded to 16, whose
    // Base64 ends in "==", and those two characters are missing from the file name.
    const struct {
        std::string plain;
        std::string base64;    // the complete cipher text
        std::string fileName;  // what Encrypt returns
    } cases[] = {
        {"", "zANdepJNrVw=", "zANdepJNrVw"},
        {"LevelProgression", "UrDC36uVovn1AqYzlKPq3swDXXqSTa1c", "UrDC36uVovn1AqYzlKPq3swDXXqSTa1c"},
        {"Resource", "I7IgVFNc8kTMA116kk2tXA==", "I7IgVFNc8kTMA116kk2tXA"},
        {"Level2", "9iVni4R//5A=", "9iVni4R5A"},
        {"Level3", "yQASp+dFRNw=", "yQASpdFRNw"},
        {"Pok\xc3\xa9mon \xf0\x9f\x8e\xae", "OoNELvMwZtmj692Qpa0UKw==", "OoNELvMwZtmj692Qpa0UKw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(TextEncryption::Encrypt(c.plain, "key"), c.fileName);
        EXPECT_EQ(TextEncryption::Decrypt(c.base64, "key"), c.plain);
    }
}

TEST(TextEncryption, SameNameSameKeyIsStableAndAnotherKeyDiffers) {
    const std::string name = "LevelProgression";
    // A save is found again by computing its name afresh, so enciphering must hold nothing random:
    // a salt or a changing start value would lose the file on the next run.
    EXPECT_EQ(TextEncryption::Encrypt(name, "key one"), TextEncryption::Encrypt(name, "key one"));
    EXPECT_NE(TextEncryption::Encrypt(name, "key one"), TextEncryption::Encrypt(name, "key two"));
}

TEST(TextEncryption, NamesAreLettersAndDigitsOnly) {
    int stripped = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Resource" + std::to_string(i);
        // Builds the unstripped text from the same steps, MD5 of the key, triple DES and Base64,
        // so that it can be compared with the stripped name.
        const std::string raw = Base64::Encode(TripleDesEcb::Encrypt(AsBytes(name), Md5(AsBytes("k"))));
        const std::string fileName = TextEncryption::Encrypt(name, "k");
        ASSERT_EQ(fileName.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos) << fileName;
        // Counts names that held + or /. Padding is left out, since the check after the loop is
        // about those two characters.
        stripped += raw.find_first_of("+/") != std::string::npos ? 1 : 0;
        // Decrypt reads the name back only when stripping dropped nothing but padding-free text.
        if (raw == fileName) {
            EXPECT_EQ(TextEncryption::Decrypt(fileName, "k"), name);
        } else {
            // The type of error depends on how much was dropped. 24 characters less "==" leave 22,
            // which is not whole Base64; less two more they leave 20, which decode to 15 bytes and
            // fail as a cipher block instead.
            EXPECT_ANY_THROW(static_cast<void>(TextEncryption::Decrypt(fileName, "k"))) << raw;
        }
    }
    EXPECT_GT(stripped, 0) << "no name exercised the removal of + and /";
}

TEST(TextEncryption, DecryptRejectsBadInput) {
    EXPECT_THROW(static_cast<void>(TextEncryption::Decrypt("not base64!", "key")), Base64Error);
    EXPECT_THROW(static_cast<void>(TextEncryption::Decrypt("zANdepJNrVw", "key")), Base64Error);  // stripped "="
    EXPECT_THROW(static_cast<void>(TextEncryption::Decrypt("AAAA", "key")), CipherError);  // 3 bytes, not a block
    // Twelve characters with one "=" decode to 8 bytes, a whole block, so the length is accepted
    // and the error comes from the padding check after deciphering.
    EXPECT_THROW(static_cast<void>(TextEncryption::Decrypt("UrDC36uVovk=", "key")), CipherError);  // no padding
}

TEST(TextEncryption, AgreesWithOpenSslTool) {
    BRIMTEST_SKIP_WITHOUT_OPENSSL();
    testsupport::TempFolder dir;
    // The quote, backslash and dollar sign would upset a shell, but only the hex of the key's MD5
    // goes on the command line.
    const std::string key = "r6HPU\"DP;\\x$";
    for (const std::string name : {"Resource", "A much longer asset name with spaces", ""}) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before openssl reads it. Passing the name in a file also keeps its spaces
        // away from the shell.
        std::ofstream(dir / "name", std::ios::binary) << name;
        // The 16-byte MD5 digest is the two-key triple DES key that Encrypt uses. `-w0` stops
        // base64 from wrapping lines, as a newline would end up in the compared text.
        const auto tool = brimtest::RunCommand("openssl enc -des-ede -K " + brimtest::Hex(Md5(AsBytes(key))) +
                                               " -in " + (dir / "name").string() + " | base64 -w0");
        ASSERT_TRUE(tool.has_value());
        EXPECT_EQ(TextEncryption::Decrypt(*tool, key), name);
        std::string stripped;
        for (const char c : *tool) {
            if (c != '+' && c != '/' && c != '=') stripped += c;
        }
        EXPECT_EQ(TextEncryption::Encrypt(name, key), stripped);
    }
}

}  // namespace
