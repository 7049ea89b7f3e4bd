#pragma once
// Writes a save record's values to a file, little-endian, whatever the machine.

#include "engine/crypto/File.h"

#include <cstdint>

namespace VornGames::SaveSystem {

class BinaryWriter {
public:
    // `file` must outlive the writer; values are appended at its current position.
    explicit BinaryWriter(engine::File& file) : file_(file) {}

    // Four bytes, least significant first. Throws engine::FileError when the write fails.
    void WriteInt32(std::int32_t value);

private:
    engine::File& file_;
};

}  // namespace VornGames::SaveSystem
