#pragma once
// The analytics service of one engine. There is no server: this local layer
// keeps every call as a record, in memory (for tests and tools) and as a line
// of "analytics.jsonl" in the persistent data folder (rotated at 1 MiB; no
// data folder keeps it in memory only). Reach it with Analytics::Of(engine).
//
//   Analytics& a = Analytics::Of(engine);
//   a.SetBuildAllPlatforms("1.6");
//   a.Initialize();
//   a.AddProgressionEvent(ProgressionStatus::Start, "Level_007");

#include "engine/core/Subsystem.h"
#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class ProgressionStatus { Start, Complete, Fail };

[[nodiscard]] std::string_view ProgressionStatusName(ProgressionStatus status);

struct AnalyticsRecord {
    enum class Kind { BuildVersion, Initialize, Progression };
    Kind kind = Kind::Initialize;
    std::string build;                                     // BuildVersion: the version text
    ProgressionStatus status = ProgressionStatus::Start;   // Progression only
    std::string progression;                               // Progression: "Level_007"
};

class Analytics final : public Subsystem {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // `dataFolder` empty: records stay in memory.
    explicit Analytics(const std::filesystem::path& dataFolder);

    // The engine's analytics, added on first use (its file in the config's data folder).
    [[nodiscard]] static Analytics& Of(Engine& engine);

    void SetBuildAllPlatforms(std::string_view version);
    void Initialize();
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression);

    // The build version last set; empty before the first set.
    [[nodiscard]] const std::string& BuildVersion() const { return build_; }
    [[nodiscard]] int InitializeCount() const { return initializeCount_; }
    // Records kept in memory: at least this many of the latest, so a soak over a
    // thousand levels holds no more than a short one (the file keeps them all).
    static constexpr std::size_t kKeptRecords = 512;
    // The latest calls in order (every one, up to kKeptRecords).
    [[nodiscard]] const std::vector<AnalyticsRecord>& Records() const { return records_; }
    // The progression records only.
    [[nodiscard]] std::vector<AnalyticsRecord> Progressions() const;
    [[nodiscard]] const JsonLinesFile& File() const { return file_; }

private:
    void Keep(AnalyticsRecord record);

    std::string build_;
    int initializeCount_ = 0;
    std::vector<AnalyticsRecord> records_;
    JsonLinesFile file_;
};

}  // namespace engine
