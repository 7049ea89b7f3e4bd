#pragma once
// Base of the errors the platform layer raises (files, ciphers, Base64). Each kind
// has a short name so a log line can say what failed: "CipherError: bad padding".

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The error's kind name, e.g. "FileError"; constant for each type.
    [[nodiscard]] virtual std::string_view Kind() const noexcept = 0;
};

// "Kind: message" for a platform error, "Error: message" for any other exception.
[[nodiscard]] std::string DescribeError(const std::exception& error);

}  // namespace engine
