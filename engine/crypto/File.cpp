/*
 * Wraps a stdio stream as an owned binary file. The open functions build a File only once they
 * have a live stream, which its unique_ptr then owns. Read, Write and Size use that stream
 * directly, so they must come before Close, which gives it up.
 */
#include "engine/crypto/File.h"

#include "engine/core/RegularFile.h"
#include "engine/crypto/FileError.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// An error of 0 means no system reason is known, so the message ends in "unknown error".
[[noreturn]] void Throw(const char* action, const std::filesystem::path& path, int error) {
    throw FileError(EscapeControls(fmt::format("cannot {} '{}': {}", action, path.string(),
                                               error != 0 ? std::strerror(error) : "unknown error")));
}

}  // namespace

void File::Closer::operator()(std::FILE* file) const noexcept {
    std::fclose(file);
}

File::File(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}

File File::OpenRead(const std::filesystem::path& path) {
    // Non-blocking and checked: a FIFO or a folder is refused, never waited on.
    ReadStatus status = ReadStatus::Ok;
    std::string why;
    const int fd = OpenRegularForReading(path, status, why);
    if (fd < 0) {
        throw FileError(EscapeControls(fmt::format("cannot open for reading '{}': {}", path.string(), why)));
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        // Saved first because close may overwrite errno. A failed fdopen leaves the descriptor
        // ours to close.
        const int error = errno;
        ::close(fd);
        Throw("open for reading", path, error);
    }
    return File(file, path);
}

File File::OpenWrite(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Throw("open for writing", path, errno);
    }
    return File(file, path);
}

std::size_t File::Read(crypto::MutableBytes out) {
    const std::size_t size = std::fread(out.data(), 1, out.size(), file_.get());
    // A short count alone is the end of the file, such as 10 bytes for a 16-byte span; only the
    // stream's error flag makes it a failure.
    if (size < out.size() && std::ferror(file_.get()) != 0) {
        Fail("read", errno);
    }
    return size;
}

void File::Write(crypto::ByteView bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        Fail("write", errno);
    }
}

std::int64_t File::Size() const {
    struct stat info {};
    if (fstat(fileno(file_.get()), &info) != 0) {
        Fail("measure", errno);
    }
    return static_cast<std::int64_t>(info.st_size);
}

void File::Close() {
    if (!file_) {
        return;  // closed already; fflush(nullptr) would flush every stream
    }
    // Released before anything can throw, so the destructor cannot close the same stream again.
    std::FILE* file = file_.release();
    const bool flushed = std::fflush(file) == 0;
    // Kept because fclose, which runs even after a failed flush, may overwrite errno; the flush's
    // reason is reported first.
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed) {
        Throw("close", path_, flushed ? errno : flushError);
    }
}

void File::Fail(const char* action, int error) const {
    Throw(action, path_, error);
}

}  // namespace engine
