/*
 * Reads the two scene lists into one BuildList, checking the shape of each file and every path on
 * the way. OnlyKey returns the array or object under the single expected key, and ScenePath checks
 * each entry in it. A missing file leaves its list empty, and hasBuildFile tells an absent
 * build.json from one that lists no scenes.
 */
#include "engine/data/BuildList.h"

#include "engine/data/AssetNames.h"
#include "engine/data/JsonFile.h"
#include "engine/data/LoadMessage.h"

#include <fmt/format.h>

namespace engine::data {

namespace {

std::string ScenePath(const nlohmann::json& value, std::string_view file, std::string_view field) {
    if (!value.is_string()) ThrowLoadError(file, {}, field, "expected a scene path such as \"scenes/level_002.json\"");
    std::string path = value.get<std::string>();
    if (!IsInsidePath(path)) ThrowLoadError(file, {}, field, fmt::format("\"{}\" is not a relative path inside assets", path));
    return path;
}

// The result refers into doc, so the caller must keep doc alive while using it. Counting the keys
// makes an extra one an error instead of silently ignoring it.
const nlohmann::json& OnlyKey(const nlohmann::json& doc, std::string_view key, std::string_view file, bool wantArray) {
    // The order matters: indexing a const object needs a key that exists, which contains has
    // proved by then.
    const bool shaped = doc.is_object() && doc.size() == 1 && doc.contains(key) &&
                        (wantArray ? doc[std::string(key)].is_array() : doc[std::string(key)].is_object());
    if (!shaped)
        ThrowLoadError(file, {}, {}, fmt::format("expected {{\"{}\": {}}}", key, wantArray ? "[scene paths]" : "{name: scene path}"));
    return doc[std::string(key)];
}

}  // namespace

BuildList BuildList::Read(const std::filesystem::path& assetsFolder, std::string_view displayRoot) {
    BuildList list;
    // With an error_code, exists does not throw; a failed check counts as a missing file.
    std::error_code ec;
    const std::string buildFile = fmt::format("{}/build.json", displayRoot);
    if (std::filesystem::exists(assetsFolder / "build.json", ec)) {
        list.hasBuildFile = true;
        const nlohmann::json doc = ReadJsonFile(assetsFolder / "build.json", buildFile);
        const nlohmann::json& scenes = OnlyKey(doc, "scenes", buildFile, true);
        // The index goes into the field name, so a bad third entry is reported as scenes[2].
        for (std::size_t i = 0; i < scenes.size(); ++i)
            list.scenes.push_back(ScenePath(scenes[i], buildFile, fmt::format("scenes[{}]", i)));
    }
    const std::string demoFile = fmt::format("{}/demos.json", displayRoot);
    if (std::filesystem::exists(assetsFolder / "demos.json", ec)) {
        const nlohmann::json doc = ReadJsonFile(assetsFolder / "demos.json", demoFile);
        for (const auto& [name, path] : OnlyKey(doc, "demos", demoFile, false).items())
            list.demos[name] = ScenePath(path, demoFile, fmt::format("demos.{}", name));
    }
    return list;
}

}  // namespace engine::data
