/*
 * Encrypt passes text through triple DES, Base64 and a character filter, while Decrypt reverses
 * only the first two steps and so needs the unfiltered Base64.
 */
#include "game/save/TextEncryption.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"

#include <algorithm>

namespace SO {

using engine::crypto::AsBytes;
using engine::crypto::Base64;
using engine::crypto::Bytes;
using engine::crypto::TripleDesEcb;

std::string TextEncryption::Encrypt(std::string_view plainString, std::string_view keyStr) {
    const Bytes cipher = TripleDesEcb::Encrypt(AsBytes(plainString), GetCryptoProvider(keyStr));
    // A "/" left in would split a save's file name into folders. The filter loses data: one 8-byte
    // block encodes to 12 characters ending in "=", so at most 11 remain.
    return RemoveNonAlphanumericChars(Base64::Encode(cipher));
}

std::string TextEncryption::Decrypt(std::string_view encryptedString, std::string_view keyStr) {
    const Bytes cipher = Base64::Decode(encryptedString);
    const Bytes plain = TripleDesEcb::Decrypt(cipher, GetCryptoProvider(keyStr));
    return {plain.begin(), plain.end()};
}

engine::crypto::TripleDesKey TextEncryption::GetCryptoProvider(std::string_view keyStr) {
    // MD5 gives 16 bytes for a key text of any length, enough for two 8-byte DES keys.
    return engine::crypto::Md5(AsBytes(keyStr));
}

std::string TextEncryption::RemoveNonAlphanumericChars(std::string_view str) {
    const auto kept = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    };
    std::string result;
    std::copy_if(str.begin(), str.end(), std::back_inserter(result), kept);
    return result;
}

}  // namespace SO
