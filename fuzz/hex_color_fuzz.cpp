// The palette's colour codes: any text is a colour with every channel in 0..1.
// A code of 3, 4, 6 or 8 hexadecimal digits reads as exactly that colour
// (channels are whole steps of 1/15 or 1/255); anything else gives opaque white.
#include "game/gameplay/ColorPaletteSO.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The expected channels: from each digit (short forms) or each pair; false when no colour.
bool Expected(std::string_view code, float (&channels)[4]) {
    const std::size_t n = code.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : code)
        if (Digit(c) < 0) return false;
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    channels[3] = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const int value = shortForm ? Digit(code[i]) * 17 : Digit(code[2 * i]) * 16 + Digit(code[2 * i + 1]);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return true;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const engine::LogCapture quiet;
    const engine::Color color = VornGames::ColorPaletteSO::HexToColor(code);
    for (const float c : {color.r, color.g, color.b, color.a})
        if (!(c >= 0.0f && c <= 1.0f)) __builtin_trap();
    float want[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool valid = Expected(code, want);
    if (!valid && !(color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f)) __builtin_trap();
    if (valid && !(Near(color.r, want[0]) && Near(color.g, want[1]) && Near(color.b, want[2]) && Near(color.a, want[3])))
        __builtin_trap();
    return 0;
}
