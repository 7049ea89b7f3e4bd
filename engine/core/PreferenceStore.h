#pragma once
// The preference store: integers and strings in one file of the persistent
// data folder. Every set writes through at once, atomically (temporary file,
// flush, rename, folder synced), so a crash never leaves a half-written store.
//
// Progress is never lost to one bad file: every successful save also writes
// the same store to "prefs.json.bak". Each record carries a CRC-32 of its key,
// kind and value, so a flipped byte is found and never read as another key. A
// damaged store is moved aside ("prefs.json.damaged-<time>") and the copy is
// loaded, with one warning; only when both are bad does the store start empty.
// A store written before records had checks still loads, and is migrated on
// its next save. Anything at the path that is not a regular file (a folder, a
// FIFO) is named in one warning and never read.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBackupSuffix = ".bak";
    static constexpr const char* kDamagedSuffix = ".damaged-";

    // An empty folder keeps everything in memory (tests, --check-scenes).
    explicit PreferenceStore(std::filesystem::path folder = {});

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Invalid UTF-8 is replaced, so one bad string never makes later writes fail.
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    [[nodiscard]] const std::filesystem::path& FilePath() const { return file_; }
    // "prefs.json.bak" beside the store; empty for a store in memory.
    [[nodiscard]] std::filesystem::path BackupPath() const;
    // False after a write failed (disk full, folder gone); the next set retries.
    [[nodiscard]] bool LastWriteOk() const { return lastWriteOk_; }

    // A trial run (the level editor's test play) may set anything: between Hold
    // and Release every change stays in memory, and Release puts back the
    // records as they were at Hold. Holding twice keeps the first picture.
    void Hold();
    void Release();
    [[nodiscard]] bool Held() const { return held_.has_value(); }

    using IntMap = std::map<std::string, int, std::less<>>;
    using StringMap = std::map<std::string, std::string, std::less<>>;
    // Parses a store file's text; false (and empty maps) when it is damaged: not
    // the store's JSON, a value out of range, or a record whose check fails.
    static bool Parse(std::string_view text, IntMap& ints, StringMap& strings);
    // The text Save writes for these records, checks included.
    [[nodiscard]] static std::string Format(const IntMap& ints, const StringMap& strings);

private:
    void Load();
    // Loads the copy after the store itself could not be used; `trouble` says why.
    void LoadBackup(const std::string& trouble);
    void Save();

    std::filesystem::path file_;
    IntMap ints_;
    StringMap strings_;
    bool lastWriteOk_ = true;
    bool backupWriteOk_ = true;
    struct Records { IntMap ints; StringMap strings; };
    std::optional<Records> held_;  // the records as they were at Hold
};

// Writes `bytes` to `path` through a temporary file of a unique name in the same
// folder, flushed to disk before it is renamed into place; the folder is synced
// after the rename so the new name survives a power cut. False (and no
// temporary left) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Removes the temporaries WriteFileAtomically left for `path` when its writer died.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
