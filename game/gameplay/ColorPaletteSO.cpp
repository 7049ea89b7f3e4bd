/*
 * Reads hexadecimal text as a colour. ParseHtmlColor reports bad text by returning nothing, and
 * HexToColor, which adds the "#", turns that into log messages and white.
 */
#include "game/gameplay/ColorPaletteSO.h"

#include "engine/core/Log.h"

#include <array>
#include <string>

namespace VornGames {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color> ColorPaletteSO::ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    // Only these lengths pass, which keeps the digit indices in the loop within the text.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Channels start at 1 so that a missing alpha stays opaque: 6 digits give a count of 3 and
    // leave the fourth untouched.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const int hi = HexDigit(digits[shortForm ? i : 2 * i]);
        const int lo = HexDigit(digits[shortForm ? i : 2 * i + 1]);  // a short digit stands for itself twice
        if (hi < 0 || lo < 0) return std::nullopt;
        // A short "8" gives 8 * 16 + 8 = 136, the same as "88", or about 0.533.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

engine::Color ColorPaletteSO::HexToColor(std::string_view hexCode) {
    if (auto color = ParseHtmlColor(fmt::format("#{}", hexCode))) return *color;
    engine::log::Warning("There is no such a hex code. Be sure to entered right hex code");
    engine::log::Info("Default color returned -> WHÝTE");
    return engine::Color::White();
}

}  // namespace VornGames
