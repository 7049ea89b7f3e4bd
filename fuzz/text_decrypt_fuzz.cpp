// Save-file name decipher: any text ends in a clear error or a result.
#include "game/save/TextEncryption.h"

#include "engine/crypto/Base64Error.h"
#include "engine/crypto/CipherError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)SO::TextEncryption::Decrypt(text, "fuzzing key");
    } catch (const engine::crypto::Base64Error&) {
    } catch (const engine::crypto::CipherError&) {
    }
    return 0;
}
