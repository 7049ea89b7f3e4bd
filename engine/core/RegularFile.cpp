/*
 * Opens a path, checks through the open descriptor that it is a regular file, and only then reads
 * it to the end. ReadRegularFile relies on OpenRegularForReading for the open and the check, and
 * passes its status and reason on unchanged. EscapeControls is separate and makes text fit for a
 * one-line message.
 */
#include "engine/core/RegularFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

}  // namespace

// Uses stat, which follows symbolic links, so a link is named by its target and a dangling one
// gives "nothing".
std::string_view FileKindAt(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "nothing";
    return KindOf(info.st_mode);
}

int OpenRegularForReading(const std::filesystem::path& path, ReadStatus& status, std::string& why) {
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, because later library calls may overwrite errno.
        const int error = errno;
        status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        if (error == EISDIR) status = ReadStatus::NotRegular;
        why = error == EISDIR ? "is a folder, not a regular file" : std::strerror(error);
        return -1;
    }
    struct stat info {};
    // Asks the descriptor, not the path, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        status = ReadStatus::Failed;
        why = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        status = ReadStatus::NotRegular;
        why = fmt::format("is {}, not a regular file", KindOf(info.st_mode));
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block anyway; plain flags keep later reads ordinary.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    status = ReadStatus::Ok;
    return fd;
}

// A read that fails midway leaves the bytes read so far in `text`, so callers must check the
// status before using it.
ReadStatus ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    text.clear();
    ReadStatus status = ReadStatus::Ok;
    const int fd = OpenRegularForReading(path, status, why);
    if (fd < 0) return status;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // A signal interrupted the read before any data arrived; try again. A result of 0 is the
        // end of the file and leaves the loop with Ok.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            status = ReadStatus::Failed;
        }
        break;
    }
    ::close(fd);
    return status;
}

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and pass the `< 0x20` test;
        // as unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) out += fmt::format("\\x{:02X}", byte);
        else out += c;
    }
    return out;
}

}  // namespace engine
