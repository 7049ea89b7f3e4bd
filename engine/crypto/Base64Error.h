#pragma once
// A text is not strict standard Base64.

#include "engine/crypto/PlatformError.h"

namespace engine::crypto {

class Base64Error : public PlatformError {
public:
    using PlatformError::PlatformError;
    [[nodiscard]] std::string_view Kind() const noexcept override { return "Base64Error"; }
};

}  // namespace engine::crypto
