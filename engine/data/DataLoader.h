#pragma once
// The data side of the engine: scenes, templates and data assets from the
// JSON files under assets/. Installed once on an engine, which owns it:
//
//   engine::data::InstallLoaders(engine, "assets");   // build list, template and asset loaders
//   engine.LoadSceneNow(0);                            // assets/build.json's first scene
//   if (auto demo = engine.GetSubsystem<engine::data::DataLoader>()->Demo("physics")) engine.LoadSceneNow(*demo);
//
// The file formats are described in engine/data/README.md.

#include "engine/core/SceneLoad.h"
#include "engine/core/Subsystem.h"
#include "engine/data/BuildList.h"
#include "engine/core/LayerTable.h"
#include "engine/data/SceneCheck.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataAsset;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::data {

class DataLoader final : public Subsystem {
public:
    DataLoader(Engine& engine, std::filesystem::path assetsFolder);

    // Reads layers.json, build.json and demos.json (all optional), sets the
    // engine's layer table, its build list (when build.json exists) and its
    // template and asset loaders. A bad file throws LoadError and changes nothing.
    void Install();
    void SetAssetsFolder(std::filesystem::path folder);

    [[nodiscard]] Engine& GetEngine() const { return engine_; }
    [[nodiscard]] const std::filesystem::path& AssetsFolder() const { return folder_; }
    // The engine's layer table, as layers.json set it.
    [[nodiscard]] const LayerTable& Layers() const;
    [[nodiscard]] const BuildList& GetBuildList() const { return build_; }
    // How a file under assets/ is named in error lines: "assets/scenes/logo.json".
    [[nodiscard]] std::string Display(std::string_view relative) const;

    // ---- scenes ----
    // An entry of the build list for a scene file ("scenes/level_002.json"),
    // named after the file ("level_002"); the engine runs it with hooks held.
    [[nodiscard]] SceneEntry SceneFile(std::string relativePath);
    // A scene from a file outside the assets folder (a test's fixture), named
    // after the file; its templates and data assets still come from assets/.
    [[nodiscard]] SceneEntry SceneFileOutside(std::filesystem::path file);
    // A scene from a JSON document in memory (the level editor's level), named
    // `name`; errors name it as `display`. The document is copied into the entry.
    [[nodiscard]] SceneEntry SceneFromJson(std::string name, nlohmann::json doc, std::string display);
    // The demo scene of demos.json, or nothing when there is no such demo.
    [[nodiscard]] std::optional<SceneEntry> Demo(std::string_view name);
    // Builds a scene file into `scene`. Hooks must be held (inside a SceneEntry)
    // or `scene` not live; on a LoadError the caller discards the scene.
    void BuildScene(Scene& scene, const std::string& relativePath);

    // ---- templates and data assets ----
    // The engine's loaders: assets/templates/<name>.json into the template
    // scene, assets/data/<name>.json as a new asset. Errors throw LoadError;
    // nothing of a failed file is kept.
    GameObject& LoadTemplateFile(std::string_view name);
    std::shared_ptr<DataAsset> LoadAssetFile(std::string_view name);
    // For field readers, through the engine's once-per-run cache: a name that is
    // not a plain file name, a missing file or a loop throws FieldError, so the
    // error line names the field that asked.
    GameObject& TemplateFor(std::string_view name);
    std::shared_ptr<DataAsset> AssetFor(std::string_view name);

    // ---- checks ----
    void AddObjectCheck(ObjectCheck check) { checks_.push_back(std::move(check)); }
    void AddSceneRule(SceneRule rule) { rules_.push_back(std::move(rule)); }
    [[nodiscard]] CheckReport CheckScenes();
    // The same checks on one scene document held in memory, as if it were the
    // build's scene at `buildIndex` (-1: a demo); lines name it as `display`.
    void CheckSceneJson(const nlohmann::json& doc, const std::string& display, int buildIndex, CheckReport& report);

private:
    // Reads `file` into `scene`; errors name it as `display`.
    void ReadSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& display);
    [[nodiscard]] LayerTable ReadLayers() const;
    void CheckSceneFile(const std::string& relativePath, int buildIndex, CheckReport& report);
    void CheckBuiltScene(const Scene& scene, const std::string& display, int buildIndex, CheckReport& report);
    void CheckTemplates(CheckReport& report);

    Engine& engine_;
    std::filesystem::path folder_;
    std::string displayRoot_;
    BuildList build_;
    std::vector<ObjectCheck> checks_;
    std::vector<SceneRule> rules_;
    // Files being read right now, to report templates or assets that contain themselves.
    std::vector<std::string> loadingTemplates_;
    std::vector<std::string> loadingAssets_;
};

// Adds a DataLoader for `assetsFolder` to `engine` (or points the one there at
// it) and installs it. Throws LoadError on a bad build.json, demos.json or layers.json.
DataLoader& InstallLoaders(Engine& engine, std::filesystem::path assetsFolder);

}  // namespace engine::data
