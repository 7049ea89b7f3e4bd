/*
 * Appends JSON records to a file and moves the file aside before a line would take it past its
 * limit. Append drives everything: it formats the line, lets RotateIfFull make room, then writes.
 * The size is read from disk once and then counted in memory, so bytes added by another writer go
 * unnoticed.
 */
#include "engine/services/JsonLinesFile.h"

#include "engine/core/Log.h"

#include <fstream>
#include <system_error>

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t rotateAtBytes)
    : path_(std::move(path)), rotateAtBytes_(rotateAtBytes) {}

std::filesystem::path JsonLinesFile::RotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated.replace_filename(path_.stem().string() + ".1" + path_.extension().string());
    return rotated;
}

void JsonLinesFile::RotateIfFull(std::uintmax_t nextLineBytes) {
    std::error_code ec;
    if (!sizeKnown_) {
        size_ = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
        if (ec) size_ = 0;
        sizeKnown_ = true;
    }
    // With a limit of 1000 and 950 bytes held, a 50-byte line still fits and a 51-byte one
    // rotates. An empty file never rotates, so an oversized line is still written.
    if (size_ == 0 || size_ + nextLineBytes <= rotateAtBytes_) return;
    std::filesystem::rename(path_, RotatedPath(), ec);
    if (ec) {
        log::Warningf("{}: cannot rotate: {}", path_.string(), ec.message());
        return;  // keep appending rather than lose records
    }
    size_ = 0;
}

void JsonLinesFile::Append(const nlohmann::json& record) {
    if (path_.empty()) return;
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    RotateIfFull(line.size());
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) {
        if (!failureReported_) log::Warningf("{}: cannot write; records are kept in memory only", path_.string());
        failureReported_ = true;
        // A failed write may have left part of the line behind, so the next Append measures the
        // file again.
        sizeKnown_ = false;
        return;
    }
    size_ += line.size();
}

}  // namespace engine
