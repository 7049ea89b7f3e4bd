#pragma once
// Counting UTF-8 text the way phone text fields do: in 16-bit units, where a
// character beyond the basic plane (an emoji, four UTF-8 bytes) counts 2.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf {

// The next whole character of `text` from `at`: its byte length (0 at the end)
// and its code point; an invalid or cut-off sequence is one byte long and
// reports -1.
struct Decoded {
    std::size_t bytes = 0;
    long codePoint = -1;
};
[[nodiscard]] Decoded DecodeAt(std::string_view text, std::size_t at);

// 16-bit units of one code point: 2 above U+FFFF, else 1.
[[nodiscard]] constexpr int Utf16Units(long codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

// 16-bit units of valid UTF-8 text; invalid bytes count as one unit each.
[[nodiscard]] int Utf16Length(std::string_view text);

// The byte length of the last whole character of `text` (0 when empty).
[[nodiscard]] std::size_t LastCharacterBytes(std::string_view text);

}  // namespace engine::utf
