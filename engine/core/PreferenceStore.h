#pragma once
// The preference store: integers and strings in one file of the persistent
// data folder. Every set writes through at once, atomically (temporary file,
// flush, rename), so a crash never leaves a half-written store. A damaged file
// is reported once and read as empty.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";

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
    // False after a write failed (disk full, folder gone); the next set retries.
    [[nodiscard]] bool LastWriteOk() const { return lastWriteOk_; }

    // Parses a store file's text; false (and empty maps) when it is damaged.
    static bool Parse(std::string_view text, std::map<std::string, int, std::less<>>& ints,
                      std::map<std::string, std::string, std::less<>>& strings);

private:
    void Load();
    void Save();

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
    bool lastWriteOk_ = true;
};

// Writes `bytes` to `path` through a temporary file in the same folder, flushed
// to disk before it is renamed into place. False (and no temporary left) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Removes the temporaries WriteFileAtomically left for `path` when its writer died.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
