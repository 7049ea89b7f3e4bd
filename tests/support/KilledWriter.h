#pragma once
// Crash-safety tests: a child process writes values over and over and is
// killed with SIGKILL at a chosen moment.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Forks a child running `writeForever(first, reportFd)`, which never returns and
// writes each value to reportFd once it is fully stored; kills the child after
// `delay` and returns the last value it reported (`lastConfirmed` when none).
// Empty when the pipe or the fork could not be made.
inline std::optional<int> KillWriterAfter(const std::function<void(int first, int reportFd)>& writeForever, int first,
                                          std::chrono::microseconds delay, int lastConfirmed) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        writeForever(first, fds[1]);
        ::_exit(3);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int confirmed = lastConfirmed;
    int v = 0;
    while (::read(fds[0], &v, sizeof v) == sizeof v) confirmed = v;  // fully written values
    ::close(fds[0]);
    return confirmed;
}

}  // namespace testsupport
