#include "app/SaveTool.h"

#include "engine/core/RegularFile.h"
#include "engine/crypto/FileError.h"
#include "game/save/BuildPassphrase.h"
#include "game/save/Encryption.h"
#include "game/save/ErrorText.h"

#include <fmt/format.h>

#include <csignal>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>

namespace app {
namespace {

namespace fs = std::filesystem;
using VornGames::SaveSystem::Encryption;

// Links followed before OUT counts as a loop of links (as the system's own limit).
constexpr int kMaxLinkHops = 40;
// "OUT.brimful-part-<pid>-XXXXXX": the pid tells a later run whose it was.
constexpr std::string_view kPartInfix = ".brimful-part-";

// The file OUT names: a symbolic link is followed to its target, which may not
// exist yet, so the link stays a link and its target gets the new bytes.
fs::path OutputTarget(const fs::path& out) {
    fs::path target = out;
    std::error_code ec;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// What stands at `target` when it is not a file the tool may replace.
std::string KindOf(const fs::path& target) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) return "a loop of symbolic links";
    return std::string(engine::FileKindAt(target));
}

// Removes the parts that runs killed outright (SIGKILL, a power cut) left beside
// `target`: the pid in the name is no longer running.
void RemoveStaleParts(const fs::path& target) {
    const std::string prefix = target.filename().string() + std::string(kPartInfix);
    std::error_code ec;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const std::string pid = rest.substr(0, rest.find('-'));
        if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const long value = std::stol(pid);
        if (value == ::getpid() || ::kill(static_cast<pid_t>(value), 0) == 0 || errno != ESRCH) continue;
        if (fs::is_regular_file(fs::symlink_status(entry.path(), ec))) fs::remove(entry.path(), ec);
    }
}

// A new, empty file of our own beside `target` (never one planted under the
// name we would pick), readable by its owner alone (mkstemp makes it 0600), so
// unverified plain data is never under a name others may read; or nothing,
// with the system's reason in `why`.
std::optional<fs::path> TemporaryBeside(const fs::path& target, std::string& why) {
    std::string pattern = fmt::format("{}{}{}-XXXXXX", target.string(), kPartInfix, ::getpid());
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    close(fd);
    return fs::path(pattern);
}

// While the tool works, SIGINT, SIGTERM and SIGHUP are taken by a watcher thread
// instead of ending the process at once: it removes the temporary first, then
// ends the run with the signal's usual status. A thread rather than a handler,
// so no state is global and nothing unsafe runs inside a signal.
class InterruptWatch {
public:
    explicit InterruptWatch(fs::path temp) : temp_(std::move(temp)) {
        sigemptyset(&signals_);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, s);
        pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
        watcher_ = std::thread([this] { Watch(); });
    }
    ~InterruptWatch() {
        done_ = true;
        watcher_.join();
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);  // a signal that came late is delivered now
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    void Watch() {
        const timespec poll{0, 50'000'000};  // how soon the watcher notices the work is done
        while (!done_) {
            const int s = sigtimedwait(&signals_, nullptr, &poll);
            if (s <= 0) continue;
            ::unlink(temp_.c_str());
            ::_exit(128 + s);
        }
    }

    fs::path temp_;
    sigset_t signals_{};
    sigset_t previous_{};
    std::atomic<bool> done_{false};
    std::thread watcher_;
};

void Transform(SaveToolMode mode, const fs::path& in, const fs::path& temp, const std::string& passphrase) {
    if (mode == SaveToolMode::Encrypt) {
        Encryption::EncryptFile(in, temp, passphrase);
    } else {
        // Decrypted bytes go to the 0600 temporary and reach OUT only after the digest checked.
        Encryption::DecryptFile(in, temp, passphrase);
    }
}

// One line on `err`, control characters in the names escaped.
void Say(std::ostream& err, const fs::path& who, std::string_view what) {
    err << engine::EscapeControls(fmt::format("brimful: {}: {}", who.string(), what)) << '\n';
}

// IN is checked before anything is made beside OUT, so its errors name IN.
bool InputReadable(const fs::path& in, std::ostream& err) {
    engine::ReadStatus status = engine::ReadStatus::Ok;
    std::string why;
    const int fd = engine::OpenRegularForReading(in, status, why);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    Say(err, in, fmt::format("FileError: cannot open for reading: {}", why));
    return false;
}

}  // namespace

std::string SavePassphrase(const EnvLookup& env) {
    if (auto value = env("BRIMFUL_PASSPHRASE"); value && !value->empty()) return *value;
    return std::string(VornGames::SaveSystem::BuildPassphrase());
}

int RunSaveTool(SaveToolMode mode, const fs::path& in, const fs::path& out, const std::string& passphrase,
                std::ostream& err) {
    const char* option = mode == SaveToolMode::Encrypt ? "--encrypt-file" : "--decrypt-file";
    if (in.empty() || out.empty()) {
        err << "brimful: " << option << ": " << (in.empty() ? "IN" : "OUT") << " is empty; give a file name\n";
        return 1;
    }
    if (!InputReadable(in, err)) return 1;
    const fs::path target = OutputTarget(out);
    std::error_code ec;
    const fs::file_status existing = fs::symlink_status(target, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing)) {
        // A folder, a device such as /dev/null, a pipe or a loop of links: renaming over it would replace it.
        Say(err, out, fmt::format("is {}, not a regular file, so it is not replaced", KindOf(target)));
        return 1;
    }
    RemoveStaleParts(target);
    std::string why;
    const std::optional<fs::path> temp = TemporaryBeside(target, why);
    if (!temp) {
        Say(err, out, fmt::format("cannot write beside {}: {}", target.string(), why));
        return 1;
    }
    const InterruptWatch watch(*temp);
    try {
        Transform(mode, in, *temp, passphrase);
        // A file that is replaced keeps who may read it; a new one is the player's alone.
        if (fs::exists(existing)) fs::permissions(*temp, existing.permissions());
        fs::rename(*temp, target);
        return 0;
    } catch (const std::exception& e) {
        // A failed decryption may have written unverified data: none of it is kept.
        fs::remove(*temp, ec);
        std::string what = VornGames::SaveSystem::ErrorText(e);
        // A failure at the temporary is OUT's (no room, no right to rename), and says so by OUT's name.
        const bool atOutput = what.find(temp->string()) != std::string::npos ||
                              dynamic_cast<const fs::filesystem_error*>(&e) != nullptr;
        for (std::size_t at; (at = what.find(temp->string())) != std::string::npos;)
            what.replace(at, temp->string().size(), target.string());
        Say(err, atOutput ? out : in, what);
        return 1;
    }
}

}  // namespace app
