#include "engine/core/FolderLock.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// The holder's pid, as it wrote it into the lock file; empty when unreadable.
std::string HolderPid(int fd) {
    std::array<char, 16> text{};
    const ssize_t n = ::pread(fd, text.data(), text.size() - 1, 0);
    if (n <= 0) return {};
    std::string pid(text.data(), static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // O_NONBLOCK and O_NOFOLLOW: whatever stands at the name, the open never waits or wanders.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        why_ = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string pid = HolderPid(fd_);
            outcome_ = Outcome::Taken;
            why_ = pid.empty() ? std::string("held by another brimful") : fmt::format("held by another brimful (pid {})", pid);
        } else {
            why_ = fmt::format("cannot lock {}: {}", file.string(), std::strerror(error));
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    outcome_ = Outcome::Held;
    // Only for the refusal line of a second game; the lock itself is the flock.
    const std::string pid = fmt::format("{}\n", ::getpid());
    if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
        // An unwritten pid only makes a second game's line less precise.
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the flock
}

}  // namespace engine
