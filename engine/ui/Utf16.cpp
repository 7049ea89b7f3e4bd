/*
 * Decodes UTF-8 by hand, one character at a time, and keeps no state between calls. The length
 * count and the last-character lookup both rest on DecodeAt, so they agree on what is broken. A
 * bad sequence costs one byte, and decoding resumes at the very next one.
 */
#include "engine/ui/Utf16.h"

namespace engine::utf {

Decoded DecodeAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {1, b0};
    int length = 0;
    long cp = 0;
    // The lead byte's low bits start the value and each later byte adds six: E2 82 AC gives 0x2,
    // 0x82, then 0x20AC.
    if ((b0 & 0xE0) == 0xC0) { length = 2; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { length = 3; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { length = 4; cp = b0 & 0x07; }
    else return {1, -1};
    if (at + static_cast<std::size_t>(length) > text.size()) return {1, -1};
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) return {1, -1};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr long kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {1, -1};
    return {static_cast<std::size_t>(length), cp};
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        units += d.codePoint < 0 ? 1 : Utf16Units(d.codePoint);
        // Never 0 here, since a failed decode reports one byte, so the loop ends.
        at += d.bytes;
    }
    return units;
}

std::size_t LastCharacterBytes(std::string_view text) {
    if (text.empty()) return 0;
    // Step back over continuation bytes to the lead byte, at most three.
    std::size_t start = text.size() - 1;
    for (int i = 0; i < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++i) --start;
    const Decoded d = DecodeAt(text, start);
    // For "a" and a stray 0x80, start lands on "a", whose one byte stops short of the end.
    if (d.codePoint >= 0 && start + d.bytes == text.size()) return d.bytes;
    return 1;  // a broken tail goes one byte at a time
}

}  // namespace engine::utf
