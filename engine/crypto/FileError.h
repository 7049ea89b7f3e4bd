#pragma once
// A file could not be opened, read, written or closed. The message names the path
// and the system's reason.

#include "engine/crypto/PlatformError.h"

namespace engine {

class FileError : public PlatformError {
public:
    using PlatformError::PlatformError;
    [[nodiscard]] std::string_view Kind() const noexcept override { return "FileError"; }
};

}  // namespace engine
