#pragma once
// Short texts enciphered under a key text and returned as printable text. Save files
// are named this way after their asset: the same name under the same key always gives
// the same file name (triple DES in ECB mode, no IV), made of letters and digits only.

#include <string>
#include <string_view>

#include "engine/crypto/TripleDesEcb.h"

namespace SO {

class TextEncryption {
public:
    TextEncryption() = delete;

    // Base64 of the cipher text with every "+", "/" and "=" dropped. Never fails.
    [[nodiscard]] static std::string Encrypt(std::string_view plainString, std::string_view keyStr);

    // The plain text of a complete Base64 cipher text. Throws engine::crypto::Base64Error
    // for text that is not Base64 and engine::crypto::CipherError for a cipher text that
    // is not whole blocks or whose padding is wrong (another key, or a stripped name).
    [[nodiscard]] static std::string Decrypt(std::string_view encryptedString,
                                             std::string_view keyStr);

private:
    // Two-key triple DES keyed by the MD5 of the key text's bytes.
    [[nodiscard]] static engine::crypto::TripleDesKey GetCryptoProvider(std::string_view keyStr);
    // `str` keeping only ASCII letters, digits, "-" and "_", in order. Our input is Base64,
    // so ASCII is all it ever sees.
    [[nodiscard]] static std::string RemoveNonAlphanumericChars(std::string_view str);
};

}  // namespace SO
