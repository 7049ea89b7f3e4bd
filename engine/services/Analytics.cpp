/*
 * Turns each analytics call into a record kept both as a line of JSON on disk and in a list in
 * memory. The public calls fill an AnalyticsRecord and hand it to Keep, which appends to the file
 * first and then to the list. Progressions reads only the list, so it misses records already
 * dropped from it.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Engine.h"
#include "engine/services/ServiceClock.h"

namespace engine {
namespace {

// An empty folder must give an empty path, which makes the file's Append return at once; joining
// would give a relative path instead.
std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? std::filesystem::path() : folder / name;
}

// The time is taken here, so it exists only in the file line, not in the memory record.
nlohmann::json ToJson(const AnalyticsRecord& r) {
    nlohmann::json j{{"time", UtcStamp()}};
    switch (r.kind) {
        case AnalyticsRecord::Kind::BuildVersion:
            j["event"] = "build";
            j["version"] = r.build;
            break;
        case AnalyticsRecord::Kind::Initialize:
            j["event"] = "initialize";
            break;
        case AnalyticsRecord::Kind::Progression:
            j["event"] = "progression";
            j["status"] = ProgressionStatusName(r.status);
            j["name"] = r.progression;
            break;
    }
    return j;
}

}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

Analytics::Analytics(const std::filesystem::path& dataFolder) : file_(FileIn(dataFolder, kFileName)) {}

Analytics& Analytics::Of(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<Analytics>()) return *existing;
    return engine.AddSubsystem<Analytics>(engine.GetConfig().dataFolder);
}

void Analytics::SetBuildAllPlatforms(std::string_view version) {
    build_ = std::string(version);
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::BuildVersion;
    r.build = build_;
    Keep(std::move(r));
}

void Analytics::Initialize() {
    // Counted apart from records_, so dropping old records does not lower it.
    ++initializeCount_;
    // A default record already has kind Initialize.
    Keep(AnalyticsRecord{});
}

void Analytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
    AnalyticsRecord r;
    r.kind = AnalyticsRecord::Kind::Progression;
    r.status = status;
    r.progression = std::string(progression);
    Keep(std::move(r));
}

std::vector<AnalyticsRecord> Analytics::Progressions() const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records_)
        if (r.kind == AnalyticsRecord::Kind::Progression) out.push_back(r);
    return out;
}

void Analytics::Keep(AnalyticsRecord record) {
    file_.Append(ToJson(record));
    // Dropped a half at a time, so keeping them costs nothing per call.
    if (records_.size() == 2 * kKeptRecords) records_.erase(records_.begin(), records_.begin() + kKeptRecords);
    // With 1024 records held, the oldest 512 go first, leaving 513 after this push.
    records_.push_back(std::move(record));
}

}  // namespace engine
