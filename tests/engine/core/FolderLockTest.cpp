// One game per data folder: the lock is refused while another process holds it
// and free again the moment that process is gone, however it ended.

#include "engine/core/FolderLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using engine::FolderLock;

namespace {

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstIsKilled) {
    testsupport::TempFolder dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const FolderLock lock(dir.Path());
        const char held = lock.Result() == FolderLock::Outcome::Held ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        ::pause();  // until killed
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    {
        const FolderLock second(dir.Path());
        EXPECT_EQ(second.Result(), FolderLock::Outcome::Taken);
        EXPECT_EQ(second.Why(), "held by another brimful (pid " + std::to_string(child) + ")");
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const FolderLock after(dir.Path());
    EXPECT_EQ(after.Result(), FolderLock::Outcome::Held) << "a killed holder leaves no stale lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatCannotBeLockedIsSaidSoAndNotRefused) {
    testsupport::TempFolder dir;
    std::filesystem::create_directory(dir / FolderLock::kFileName);  // a folder where the lock file goes
    const FolderLock lock(dir.Path());
    EXPECT_EQ(lock.Result(), FolderLock::Outcome::Unavailable);
    EXPECT_NE(lock.Why().find("brimful.lock"), std::string::npos) << lock.Why();
}

}  // namespace
