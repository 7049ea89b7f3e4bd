/*
 * Converts bytes to Base64 text and back through libcrypto's block functions. Decoding first runs
 * a strict check of length, padding, alphabet and unused bits, whose padding count later trims the
 * decoded output. Malformed text throws Base64Error, while a decoder failure after those checks
 * goes to ThrowCipherError.
 */
#include "engine/crypto/Base64.h"

#include "engine/crypto/Base64Error.h"
#include "engine/crypto/CipherError.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>

namespace engine::crypto {
namespace {

// The 6-bit value of a Base64 letter, or -1.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The size bound stops the count on text that is empty or all '='.
std::size_t PaddingOf(std::string_view text) {
    std::size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    return padding;
}

// libcrypto's decoder skips whitespace and ignores stray bits; we accept one spelling
// per byte string, so the checks come first.
std::size_t CheckStrict(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw Base64Error(fmt::format("length {} is not a multiple of 4", text.size()));
    }
    const std::size_t padding = PaddingOf(text);
    if (padding > 2) {
        throw Base64Error(fmt::format("{} padding characters at the end (at most 2)", padding));
    }
    // An '=' before the trailing run counts as a letter here and is rejected.
    const std::size_t letters = text.size() - padding;
    for (std::size_t i = 0; i < letters; ++i) {
        if (SextetOf(text[i]) < 0) {
            throw Base64Error(fmt::format("character 0x{:02x} at offset {} is not Base64",
                                          static_cast<unsigned char>(text[i]), i));
        }
    }
    // Two letters carry 12 bits for one byte, leaving 4 unused; three carry 18 for two bytes,
    // leaving 2. "QQ==" passes since Q is 16, but "QR==" fails since R is 17 and sets a low bit.
    const int strayMask = padding == 2 ? 0x0f : padding == 1 ? 0x03 : 0;
    if (letters > 0 && (SextetOf(text[letters - 1]) & strayMask) != 0) {
        throw Base64Error(fmt::format("stray bits in the last character at offset {}", letters - 1));
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    // Keeps both the input size and the encoded length within int, which libcrypto uses.
    if (bytes.size() > INT_MAX / 4 * 3) {
        throw std::length_error("Base64 input too large");
    }
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // writes. Four bytes need 8 + 1, and the resize drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() > INT_MAX) {
        throw Base64Error("text too large");
    }
    const std::size_t padding = CheckStrict(text);
    // Sized for full groups, padding included: "QQ==" decodes to 3 bytes and is then cut to 1.
    Bytes bytes(text.size() / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
    if (size < 0 || static_cast<std::size_t>(size) != bytes.size()) {
        ThrowCipherError("Base64 decoder failed on checked input");
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine::crypto
