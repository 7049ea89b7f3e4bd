#pragma once
// Reads a save record's values back from a file, little-endian, whatever the machine.

#include "engine/crypto/File.h"

#include <cstdint>

namespace VornGames::SaveSystem {

class BinaryReader {
public:
    // `file` must outlive the reader; values are read from its current position.
    explicit BinaryReader(engine::File& file) : file_(file) {}

    // Four bytes, least significant first. Throws engine::FileError when the file ends
    // before all four arrive or cannot be read.
    [[nodiscard]] std::int32_t ReadInt32();

private:
    engine::File& file_;
};

}  // namespace VornGames::SaveSystem
