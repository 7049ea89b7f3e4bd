/*
 * Holds integers and strings in two maps and mirrors them to one JSON file. Construction with a
 * folder removes stale temporaries and loads the file; reads are then answered from memory, while
 * each set rewrites the whole file. Setting a key in one map erases it from the other, so a key
 * changes type cleanly.
 */
#include "engine/core/PreferenceStore.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // The temporary name starts with '.', ends in ".tmp" and holds the pid: a
    // later start never mistakes it for data, and two writers never share one.
    // (fmt, not "." + string: g++ 12 raises a false -Wrestrict on that in release builds.)
    fs::path tmp = path.parent_path() / fmt::format(".{}.{}.tmp", path.filename().string(), ::getpid());
    // O_TRUNC drops leftovers of an earlier process with the same pid, and 0600 keeps the file to
    // its owner.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done. Empty input skips it
    // and yields an empty file.
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error counts too.
    ok = (::close(fd) == 0) && ok;
    // rename replaces the target in one step, so a reader sees either the old file or the new one.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::error_code ec;
        fs::remove(tmp, ec);
    }
    return ok;
}

void RemoveStaleTemporaries(const fs::path& path) {
    // ".<name>.<pid>.tmp" of a writer that died mid-write (killed, power cut).
    // A live writer's file is left alone: its rename is still to come.
    std::error_code ec;
    const std::string prefix = fmt::format(".{}.", path.filename().string());
    // With ec, a folder that does not exist yet gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // The 4 is the length of ".tmp". In ".prefs.json.123.tmp" the prefix takes 12 of 19
        // characters, which leaves 3 for the pid.
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 || !name.ends_with(".tmp")) continue;
        const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const long value = std::stol(pid);
        // Signal 0 only asks whether the process exists. Only ESRCH means it is gone; a permission
        // error means it lives under another user, so its file stays.
        if (value != ::getpid() && ::kill(static_cast<pid_t>(value), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

PreferenceStore::PreferenceStore(fs::path folder) {
    // file_ stays empty, which Save() takes as the sign to keep everything in memory.
    if (folder.empty()) return;
    file_ = folder / kFileName;
    RemoveStaleTemporaries(file_);
    Load();
}

bool PreferenceStore::Parse(std::string_view text, std::map<std::string, int, std::less<>>& ints,
                            std::map<std::string, std::string, std::less<>>& strings) {
    ints.clear();
    strings.clear();
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto intsIt = doc.find("ints");
    auto stringsIt = doc.find("strings");
    if (intsIt == doc.end() || stringsIt == doc.end() || !intsIt->is_object() || !stringsIt->is_object()) return false;
    for (const auto& [key, value] : intsIt->items()) {
        // One wrong entry rejects the whole file, with both maps emptied; even 3.0 counts as a
        // float here.
        if (!value.is_number_integer()) return ints.clear(), strings.clear(), false;
        long long v = value.get<long long>();
        // 2147483648 is refused rather than wrapped to a negative int.
        if (v < INT32_MIN || v > INT32_MAX) return ints.clear(), strings.clear(), false;
        ints.emplace(key, static_cast<int>(v));
    }
    for (const auto& [key, value] : stringsIt->items()) {
        if (!value.is_string()) return ints.clear(), strings.clear(), false;
        strings.emplace(key, value.get<std::string>());
    }
    return true;
}

void PreferenceStore::Load() {
    std::error_code ec;
    // No file is the normal first start, so it passes without a warning.
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in.good() && !in.eof()) {
        log::Warningf("Preferences could not be read from {}; starting empty", file_.string());
        return;
    }
    if (!Parse(buffer.str(), ints_, strings_)) {
        log::Warningf("Preferences file {} is damaged; starting empty", file_.string());
    }
}

void PreferenceStore::Save() {
    if (file_.empty()) return;
    json doc;
    // Both objects are created even when empty, because Parse() rejects a file that lacks either.
    doc["ints"] = json::object();
    doc["strings"] = json::object();
    for (const auto& [k, v] : ints_) doc["ints"][k] = v;
    for (const auto& [k, v] : strings_) doc["strings"][k] = v;
    std::error_code ec;
    // The error is not checked here; a missing folder shows up as a failed write below.
    fs::create_directories(file_.parent_path(), ec);
    // Keys are not cleaned by the setters, so replacement is needed here too: the default handler
    // throws on invalid UTF-8.
    const std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace);
    const bool ok = WriteFileAtomically(file_, text);
    // Warns on the first failure of a run only; a successful write arms the warning again.
    if (!ok && lastWriteOk_) log::Warningf("Preferences could not be written to {}", file_.string());
    lastWriteOk_ = ok;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // A key held as a string is not converted and yields the fallback.
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    strings_.erase(std::string(key));
    ints_.insert_or_assign(std::string(key), value);
    Save();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string(fallback) : it->second;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Round-trip through the JSON writer's replacement so memory and file agree.
    std::string clean = json(std::string(value)).dump(-1, ' ', false, json::error_handler_t::replace);
    ints_.erase(std::string(key));
    // Stores the cleaned text, so a value reads the same now as after a restart.
    strings_.insert_or_assign(std::string(key), json::parse(clean).get<std::string>());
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
