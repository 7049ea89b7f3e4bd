#pragma once
// One game per data folder. Two games that share a folder would each write the
// whole preference store from their own memory, and the later write would undo
// the other's best stars; so a game holds "brimful.lock" in the folder for as
// long as it runs (an flock, which the system lets go of however the process
// ends, SIGKILL included), and a second one is refused in one line.

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "brimful.lock";

    enum class Outcome {
        Held,         // this process holds the folder
        Taken,        // another process holds it; `Why()` names it
        Unavailable,  // the folder cannot be locked (no lock support, read-only); play on without
    };

    // Tries once, without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] Outcome Result() const { return outcome_; }
    // Taken: "held by another brimful (pid 4242)"; Unavailable: the system's reason.
    [[nodiscard]] const std::string& Why() const { return why_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string why_;
};

}  // namespace engine
