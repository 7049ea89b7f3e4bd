#include "engine/core/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// CRC-32 (IEEE 802.3): finds every single-bit flip and every burst up to 32 bits.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The check of one record covers its kind, key and value, so a flip in any of
// them, or a key moved from one kind to the other, no longer matches.
std::string IntCheck(std::string_view key, int value) {
    return fmt::format("{:08x}", Crc32(fmt::format("i{}\x1f{}", key, value)));
}
std::string StringCheck(std::string_view key, std::string_view value) {
    return fmt::format("{:08x}", Crc32(fmt::format("s{}\x1f{}", key, value)));
}

// The store's top level: "ints" and "strings", and "checks" since records have them.
bool HasOnlyStoreKeys(const json& doc) {
    for (const auto& item : doc.items())
        if (item.key() != "ints" && item.key() != "strings" && item.key() != "checks") return false;
    return true;
}

bool ParseRecords(const json& doc, PreferenceStore::IntMap& ints, PreferenceStore::StringMap& strings) {
    if (!doc.is_object() || !HasOnlyStoreKeys(doc)) return false;
    const auto intsIt = doc.find("ints");
    const auto stringsIt = doc.find("strings");
    if (intsIt == doc.end() || stringsIt == doc.end() || !intsIt->is_object() || !stringsIt->is_object()) return false;
    for (const auto& [key, value] : intsIt->items()) {
        if (!value.is_number_integer()) return false;
        // Past 2^63 the reader keeps an unsigned number, which a signed read would wrap (to -1).
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return false;
        const long long v = value.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        ints.emplace(key, static_cast<int>(v));
    }
    for (const auto& [key, value] : stringsIt->items()) {
        if (!value.is_string()) return false;
        strings.emplace(key, value.get<std::string>());
    }
    // A store from before records had checks carries none; it is trusted as it is.
    const auto checksIt = doc.find("checks");
    if (checksIt == doc.end()) return true;
    if (!checksIt->is_object() || checksIt->size() != ints.size() + strings.size()) return false;
    for (const auto& [key, value] : ints) {
        const auto check = checksIt->find(key);
        if (check == checksIt->end() || !check->is_string() || *check != IntCheck(key, value)) return false;
    }
    for (const auto& [key, value] : strings) {
        const auto check = checksIt->find(key);
        if (check == checksIt->end() || !check->is_string() || *check != StringCheck(key, value)) return false;
    }
    return true;
}

// "20270104T175301Z": where a damaged store is moved, so a player can still look at it.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// The damaged store goes aside under a name of its own; "" when it could not be moved.
std::string MoveAside(const fs::path& file) {
    const std::string base = file.string() + PreferenceStore::kDamagedSuffix + UtcStamp();
    std::error_code ec;
    for (int n = 1; n < 100; ++n) {
        const fs::path aside = n == 1 ? fs::path(base) : fs::path(fmt::format("{}.{}", base, n));
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        return ec ? std::string() : aside.string();
    }
    return {};
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // ".<name>.<pid>.XXXXXX.tmp": the dot and ".tmp" keep a later start from taking
    // it for data, the pid tells whose it is, and mkstemps makes it unique even
    // for two engines of one process.
    // (fmt, not "." + string: g++ 12 raises a false -Wrestrict on that in release builds.)
    std::string tmp = (path.parent_path() / fmt::format(".{}.{}.XXXXXX.tmp", path.filename().string(), ::getpid())).string();
    const int fd = ::mkstemps(tmp.data(), 4);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

void RemoveStaleTemporaries(const fs::path& path) {
    // ".<name>.<pid>[.XXXXXX].tmp" of a writer that died mid-write (killed, power
    // cut). A live writer's file is left alone: its rename is still to come.
    std::error_code ec;
    const std::string prefix = fmt::format(".{}.", path.filename().string());
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 || !name.ends_with(".tmp")) continue;
        const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const std::string pid = rest.substr(0, rest.find('.'));
        if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const long value = std::stol(pid);
        if (value != ::getpid() && ::kill(static_cast<pid_t>(value), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

PreferenceStore::PreferenceStore(fs::path folder) {
    if (folder.empty()) return;
    file_ = folder / kFileName;
    RemoveStaleTemporaries(file_);
    RemoveStaleTemporaries(BackupPath());
    Load();
}

fs::path PreferenceStore::BackupPath() const {
    return file_.empty() ? fs::path() : fs::path(file_.string() + kBackupSuffix);
}

bool PreferenceStore::Parse(std::string_view text, IntMap& ints, StringMap& strings) {
    ints.clear();
    strings.clear();
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded() && ParseRecords(doc, ints, strings)) return true;
    ints.clear();
    strings.clear();
    return false;
}

std::string PreferenceStore::Format(const IntMap& ints, const StringMap& strings) {
    // Values first, checks last: a person (or a script) reading the file meets the values.
    nlohmann::ordered_json doc;
    doc["ints"] = nlohmann::ordered_json::object();
    doc["strings"] = nlohmann::ordered_json::object();
    doc["checks"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : ints) {
        doc["ints"][k] = v;
        doc["checks"][k] = IntCheck(k, v);
    }
    for (const auto& [k, v] : strings) {
        doc["strings"][k] = v;
        doc["checks"][k] = StringCheck(k, v);
    }
    return doc.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace);
}

void PreferenceStore::Load() {
    std::string text;
    std::string why;
    switch (ReadRegularFile(file_, text, why)) {
        case ReadStatus::Missing:
            return;  // a first run: nothing kept yet
        case ReadStatus::NotRegular:
            return LoadBackup(fmt::format("Preferences file {} {}", file_.string(), why));
        case ReadStatus::Failed:
            return LoadBackup(fmt::format("Preferences could not be read from {}: {}", file_.string(), why));
        case ReadStatus::Ok:
            break;
    }
    if (Parse(text, ints_, strings_)) return;
    const std::string aside = MoveAside(file_);
    LoadBackup(aside.empty() ? fmt::format("Preferences file {} is damaged", file_.string())
                             : fmt::format("Preferences file {} is damaged and was moved to {}", file_.string(), aside));
}

void PreferenceStore::LoadBackup(const std::string& trouble) {
    const fs::path backup = BackupPath();
    std::string text;
    std::string why;
    const ReadStatus status = ReadRegularFile(backup, text, why);
    std::string outcome;
    if (status == ReadStatus::Ok && Parse(text, ints_, strings_)) {
        outcome = fmt::format("loaded the copy {}", backup.string());
    } else {
        ints_.clear();
        strings_.clear();
        const std::string copy = status == ReadStatus::Missing ? "there is no copy"
                                 : status == ReadStatus::Ok   ? fmt::format("the copy {} is damaged too", backup.string())
                                                              : fmt::format("the copy {} {}", backup.string(), why);
        outcome = copy + "; starting empty";
    }
    log::Warning(EscapeControls(fmt::format("{}; {}", trouble, outcome)));
}

void PreferenceStore::Save() {
    if (held_) return;  // a trial's changes never reach the disk
    if (file_.empty()) return;
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    const std::string text = Format(ints_, strings_);
    const bool ok = WriteFileAtomically(file_, text);
    if (!ok && lastWriteOk_) log::Warning(EscapeControls(fmt::format("Preferences could not be written to {}", file_.string())));
    lastWriteOk_ = ok;
    if (!ok) return;
    // The copy is written only from a store that was just saved whole.
    const bool backedUp = WriteFileAtomically(BackupPath(), text);
    if (!backedUp && backupWriteOk_)
        log::Warning(EscapeControls(fmt::format("Preferences copy could not be written to {}", BackupPath().string())));
    backupWriteOk_ = backedUp;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // A key held as a string is not converted and yields the fallback.
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

namespace {

// Invalid UTF-8 replaced as the JSON writer replaces it, so memory, file and check agree.
std::string Clean(std::string_view text) {
    const std::string dumped = json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    return json::parse(dumped).get<std::string>();
}

}  // namespace

void PreferenceStore::SetInt(std::string_view key, int value) {
    const std::string name = Clean(key);
    strings_.erase(name);
    ints_.insert_or_assign(name, value);
    Save();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string(fallback) : it->second;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const std::string name = Clean(key);
    ints_.erase(name);
    strings_.insert_or_assign(name, Clean(value));
    Save();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return ints_.find(key) != ints_.end() || strings_.find(key) != strings_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // Checked before erasing, so deleting an absent key costs no disk write.
    bool had = HasKey(key);
    ints_.erase(std::string(key));
    strings_.erase(std::string(key));
    if (had) Save();
}

void PreferenceStore::DeleteAll() {
    ints_.clear();
    strings_.clear();
    Save();
}

}  // namespace engine

namespace engine {

void PreferenceStore::Hold() {
    if (!held_) held_ = Records{ints_, strings_};
}

void PreferenceStore::Release() {
    if (!held_) return;
    ints_ = std::move(held_->ints);
    strings_ = std::move(held_->strings);
    held_.reset();
}

}  // namespace engine
