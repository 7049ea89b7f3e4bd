#pragma once
// An append-only file of JSON lines in the data folder, for the local service
// layers. When a line would take the file past `rotateAtBytes`, the file is
// renamed to "<stem>.1<ext>" (replacing the previous one) and a new one begins,
// so the folder never holds more than about twice that. An empty path keeps
// nothing on disk. The file only ever holds whole lines: an append the disk cannot
// take is cut back to the last whole line, and a line an earlier run left half
// written is taken back before the next one. Anything at the path that is not a
// regular file (a FIFO) is never waited on. A failed write is reported once, in
// one line; the caller's memory record goes on regardless.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kRotateAtBytes = 1024u * 1024u;  // 1 MiB

    explicit JsonLinesFile(std::filesystem::path path, std::uintmax_t rotateAtBytes = kRotateAtBytes);

    // Appends `record` as one line (with a trailing newline).
    void Append(const nlohmann::json& record);

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    // Where the previous file goes when this one is full.
    [[nodiscard]] std::filesystem::path RotatedPath() const;

private:
    void RotateIfFull(std::uintmax_t nextLineBytes);
    void Warn(const std::string& why);

    std::filesystem::path path_;
    std::uintmax_t rotateAtBytes_;
    std::uintmax_t size_ = 0;
    bool sizeKnown_ = false;
    bool failureReported_ = false;
};

}  // namespace engine
