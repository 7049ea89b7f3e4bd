#include "engine/services/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor however the append ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The length of `fd`'s text up to and including its last newline: a line cut
// short by a crash or a full disk ends after it and is not a record.
off_t WholeLinesLength(int fd, off_t size) {
    std::array<char, 4096> buffer{};
    for (off_t end = size; end > 0;) {
        const off_t start = end > static_cast<off_t>(buffer.size()) ? end - static_cast<off_t>(buffer.size()) : 0;
        const ssize_t n = ::pread(fd, buffer.data(), static_cast<std::size_t>(end - start), start);
        if (n <= 0) return size;  // unreadable: leave it as it is
        for (ssize_t i = n; i > 0; --i)
            if (buffer[static_cast<std::size_t>(i - 1)] == '\n') return start + i;
        end = start;
    }
    return 0;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t rotateAtBytes)
    : path_(std::move(path)), rotateAtBytes_(rotateAtBytes) {}

std::filesystem::path JsonLinesFile::RotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated.replace_filename(path_.stem().string() + ".1" + path_.extension().string());
    return rotated;
}

void JsonLinesFile::RotateIfFull(std::uintmax_t nextLineBytes) {
    if (size_ == 0 || size_ + nextLineBytes <= rotateAtBytes_) return;
    std::error_code ec;
    std::filesystem::rename(path_, RotatedPath(), ec);
    if (ec) {
        Warn(fmt::format("cannot rotate: {}", ec.message()));
        return;  // keep appending rather than lose records
    }
    size_ = 0;
}

void JsonLinesFile::Warn(const std::string& why) {
    if (failureReported_) return;
    failureReported_ = true;
    log::Warning(EscapeControls(fmt::format("{}: {}; records are kept in memory only", path_.string(), why)));
}

void JsonLinesFile::Append(const nlohmann::json& record) {
    if (path_.empty()) return;
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (sizeKnown_) RotateIfFull(line.size());
    // Non-blocking, and checked before a byte is written: a FIFO is never waited on.
    // Read access too, to find the last whole line an earlier run left.
    Descriptor file{::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        const int error = errno;
        Warn(error == ENXIO ? std::string("is a FIFO, not a regular file") : fmt::format("cannot write: {}", std::strerror(error)));
        return;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Warn(fmt::format("is {}, not a regular file", FileKindAt(path_)));
        return;
    }
    off_t size = info.st_size;
    if (!sizeKnown_) {
        // A line left half-written by an earlier run is taken back before this one follows it.
        const off_t whole = WholeLinesLength(file.fd, size);
        if (whole != size && ::ftruncate(file.fd, whole) == 0) size = whole;
        size_ = static_cast<std::uintmax_t>(size);
        sizeKnown_ = true;
        RotateIfFull(line.size());
        if (size_ == 0 && size != 0) return Append(record);  // rotated: start the new file
    }
    int error = 0;
    if (!WriteAll(file.fd, line, error)) {
        // A full disk takes part of a line: cut the file back to its last whole line.
        const bool cut = ::ftruncate(file.fd, size) == 0;
        Warn(fmt::format("cannot write ({}){}", std::strerror(error), cut ? "; the part written was taken back" : ""));
        sizeKnown_ = cut;
        return;
    }
    size_ = static_cast<std::uintmax_t>(size) + line.size();
}

}  // namespace engine
