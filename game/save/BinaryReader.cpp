/*
 * Gathers four bytes and joins them by shifts, so the machine's own byte order plays no part.
 */
#include "game/save/BinaryReader.h"

#include "engine/crypto/FileError.h"

#include <fmt/format.h>

#include <array>

namespace VornGames::SaveSystem {

std::int32_t BinaryReader::ReadInt32() {
    std::array<std::uint8_t, 4> bytes{};
    if (file_.Read(bytes) < bytes.size()) {
        throw engine::FileError(fmt::format("cannot read 4 bytes from '{}': end of file", file_.Path().string()));
    }
    // Widened to unsigned before shifting, so a high top byte cannot overflow a signed int: FE FF
    // FF FF gives -2.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[2]) << 16) |
                               (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

}  // namespace VornGames::SaveSystem
