#pragma once
// Runs the `openssl` command-line tool for live known-answer checks. Tests call
// SkipWithoutOpenSsl() first, so a machine without the tool skips instead of failing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimtest {

inline std::string Hex(const std::uint8_t* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0f];
    }
    return text;
}

template <class Range>
std::string Hex(const Range& bytes) {
    return Hex(reinterpret_cast<const std::uint8_t*>(std::data(bytes)), std::size(bytes));
}

inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Standard output of a shell command, or nothing when it exits with another status than 0.
inline std::optional<std::string> RunCommand(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, size);
    }
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

inline bool HaveOpenSsl() {
    static const bool have = RunCommand("openssl version").has_value();
    return have;
}

#define BRIMTEST_SKIP_WITHOUT_OPENSSL()                                   \
    do {                                                                  \
        if (!::brimtest::HaveOpenSsl()) GTEST_SKIP() << "no openssl tool"; \
    } while (false)

// `text` in single quotes for sh.
inline std::string ShellQuote(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace brimtest
