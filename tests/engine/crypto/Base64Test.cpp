// Standard Base64 both ways, and the strict decoder's refusals.

#include "engine/crypto/Base64.h"
#include "engine/crypto/Base64Error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::crypto;

TEST(Base64, RoundTripsTheRfcVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        const Bytes decoded = Base64::Decode(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), plain);
    }
}

TEST(Base64, RoundTripsEveryByteAndUsesTheStandardAlphabet) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, DecodeRejectsAnythingButStrictBase64) {
    const char* const cases[] = {
        "Zg=",        // length not a multiple of 4
        "Z===",       // three padding characters
        "Zg==Zm8=",   // padding inside the text
        "Zm9v\n",     // line break
        "Zm 9",       // space
        "Zm9-",       // URL-safe alphabet
        "Zh==",       // stray bits: a second spelling of "f"
        "Zm9=",       // stray bits with one padding character
        "====",
    };
    for (const char* text : cases) {
        EXPECT_THROW(static_cast<void>(Base64::Decode(text)), Base64Error) << text;
    }
}

}  // namespace
