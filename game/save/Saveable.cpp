#include "game/save/Saveable.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64Error.h"
#include "engine/crypto/CipherError.h"
#include "engine/crypto/FileError.h"
#include "game/save/BuildPassphrase.h"
#include "game/save/CryptoHelpException.h"
#include "game/save/Encryption.h"
#include "game/save/ErrorText.h"
#include "game/save/TextEncryption.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <utility>

namespace VornGames::SaveSystem {

namespace fs = std::filesystem;

namespace {

const char* const ErrorIntro = "An error occured while decrypting the saved file for: ";

// Removes a temporary file when the save or load that made it ends, however it ends.
class TempFileGuard {
public:
    explicit TempFileGuard(fs::path path) : path_(std::move(path)) {}
    ~TempFileGuard() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;

private:
    fs::path path_;
};

[[noreturn]] void ThrowFileError(const char* action, const fs::path& path, int error) {
    throw engine::FileError(fmt::format("cannot {} '{}': {}", action, path.string(), std::strerror(error)));
}

// The container must be on the disk before it replaces the save: a power cut after the
// rename must not leave an empty file in its place.
void FlushToDisk(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ThrowFileError("open for flushing", path, errno);
    }
    const bool synced = ::fsync(fd) == 0;
    const int syncError = errno;
    ::close(fd);
    if (!synced) {
        ThrowFileError("flush", path, syncError);
    }
}

// A run killed in the middle of a save leaves its plain record and its unfinished
// container behind. Only plain files are a writer's leftovers; anything else in
// those names is left for the load to report.
void RemoveLeftover(const fs::path& path) {
    std::error_code ignored;
    if (fs::symlink_status(path, ignored).type() == fs::file_type::regular) {
        fs::remove(path, ignored);
    }
}

// True when `pid` (digits) names no running process: its temporaries are leftovers.
bool WriterIsGone(std::string_view pid) {
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const long value = std::stol(std::string(pid));
    return value != ::getpid() && ::kill(static_cast<pid_t>(value), 0) != 0 && errno == ESRCH;
}

// The temporaries of `name` that writers which are gone left: "temp<name>.<pid>"
// and ".<name>.<pid>.tmp", and the fixed names earlier builds used.
void RemoveLeftovers(const fs::path& folder, const std::string& name) {
    RemoveLeftover(folder / ("temp" + name));
    RemoveLeftover(folder / ("." + name + ".tmp"));
    const std::string plain = "temp" + name + ".";
    const std::string sealed = "." + name + ".";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(plain) && WriterIsGone(std::string_view(file).substr(plain.size()))) {
            RemoveLeftover(entry.path());
        } else if (file.starts_with(sealed) && file.ends_with(".tmp") && file.size() > sealed.size() + 4 &&
                   WriterIsGone(std::string_view(file).substr(sealed.size(), file.size() - sealed.size() - 4))) {
            RemoveLeftover(entry.path());
        }
    }
}

}  // namespace

Saveable::Saveable() : password_(BuildPassphrase()) {}

void Saveable::Initialize(std::string_view s) {
    const fs::path& folder = GetEngine().GetConfig().dataFolder;
    if (folder.empty()) {
        // An engine without a data folder keeps nothing on disk (tests, scene checks).
        _filePath.clear();
        _tempFilePath.clear();
        return;
    }
    const std::string name = SO::TextEncryption::Encrypt(s, password_);
    _filePath = folder / name;
    // The pid makes the name this process's own: two games on one folder never share it.
    _tempFilePath = folder / fmt::format("temp{}.{}", name, ::getpid());
}

void Saveable::RemoveStoredFile() {
    if (_filePath.empty()) {
        return;
    }
    std::error_code ignored;
    fs::remove(_filePath, ignored);
}

void Saveable::Save(const WriteAction& writeAction) {
    if (_filePath.empty() || _tempFilePath.empty()) {
        return;
    }
    std::error_code ignored;
    fs::create_directories(_filePath.parent_path(), ignored);  // a first run has no folder yet
    const TempFileGuard plain(_tempFilePath);
    const fs::path sealed = SealedTempPath();
    const TempFileGuard sealedGuard(sealed);
    WriteRecord(writeAction);
    engine::log::Info("Saving..");
    Encryption::EncryptFile(_tempFilePath, sealed, password_);
    ReplaceSaveFile(sealed);
}

void Saveable::Load(const ReadAction& readAction) {
    std::error_code ignored;
    if (_filePath.empty() || _tempFilePath.empty()) {
        return;
    }
    RemoveLeftover(_tempFilePath);
    RemoveLeftover(SealedTempPath());
    RemoveLeftovers(_filePath.parent_path(), _filePath.filename().string());
    if (!fs::exists(_filePath, ignored)) {
        return;
    }
    const TempFileGuard plain(_tempFilePath);
    if (!Decipher()) {
        return;
    }
    ReadRecord(readAction);
    engine::log::Info("Loading...");
}

fs::path Saveable::SealedTempPath() const {
    // Save names are letters and digits only, so a name with dots is never one of them.
    return _filePath.parent_path() / fmt::format(".{}.{}.tmp", _filePath.filename().string(), ::getpid());
}

void Saveable::WriteRecord(const WriteAction& writeAction) const {
    engine::File file = engine::File::OpenWrite(_tempFilePath);
    if (writeAction) {
        BinaryWriter writer(file);
        writeAction(writer);
    }
    file.Close();
}

void Saveable::ReplaceSaveFile(const fs::path& sealed) const {
    FlushToDisk(sealed);
    if (std::rename(sealed.c_str(), _filePath.c_str()) != 0) {
        ThrowFileError("replace", _filePath, errno);
    }
}

bool Saveable::Decipher() {
    try {
        Encryption::DecryptFile(_filePath, _tempFilePath, password_);
        return true;
    } catch (const CryptoHelpException& error) {
        WarnRejected(error);
    } catch (const engine::crypto::CipherError& error) {
        WarnRejected(error);
    } catch (const engine::crypto::Base64Error& error) {
        WarnRejected(error);
    } catch (const std::exception& error) {
        // The file system failed, not the container: the save may well be good.
        WarnKept(error);
    }
    return false;
}

void Saveable::ReadRecord(const ReadAction& readAction) const {
    engine::File file = engine::File::OpenRead(_tempFilePath);
    if (readAction) {
        BinaryReader reader(file);
        readAction(reader);
    }
    file.Close();
}

void Saveable::WarnRejected(const std::exception& error) {
    RemoveStoredFile();
    engine::log::Warning(fmt::format("{}{}. File is deleted.\nError: {}", ErrorIntro, GetName(), ErrorText(error)));
}

void Saveable::WarnKept(const std::exception& error) const {
    engine::log::Warning(fmt::format("{}{}. File is kept.\nError: {}", ErrorIntro, GetName(), ErrorText(error)));
}

}  // namespace VornGames::SaveSystem
