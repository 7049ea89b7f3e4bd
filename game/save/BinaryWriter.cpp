/*
 * Shifts the value's unsigned form into four bytes, so negative numbers keep their two's
 * complement pattern: -2 becomes FE FF FF FF.
 */
#include "game/save/BinaryWriter.h"

#include <array>

namespace VornGames::SaveSystem {

void BinaryWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::array<std::uint8_t, 4> bytes{
        static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    file_.Write(bytes);
}

}  // namespace VornGames::SaveSystem
