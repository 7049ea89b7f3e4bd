#pragma once
// MD5 of a whole text. Only for deriving the legacy triple-DES key of save-file
// names; never for anything that must resist an attacker.

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t Md5Size = 16;
using Md5Digest = std::array<std::uint8_t, Md5Size>;

[[nodiscard]] Md5Digest Md5(ByteView bytes);

}  // namespace engine::crypto
