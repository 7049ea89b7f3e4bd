/*
 * Loads scenes, templates and data assets from JSON and hands them to the engine. Install reads
 * the project lists and registers callbacks, through which the engine comes back here for a
 * template or asset. Scene entries only remember what to read; the file is opened when the entry
 * runs. While a file is read, its reader asks for other templates and assets through TemplateFor
 * and AssetFor, which go through the engine and may re-enter this loader. The two lists of names
 * being read, shared by all of these calls, turn a loop between files into an error.
 */
#include "engine/data/DataLoader.h"

#include "engine/core/Engine.h"
#include "engine/data/AssetNames.h"
#include "engine/data/AssetReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/MissingFileError.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ScratchScene.h"

#include <algorithm>

namespace engine::data {

namespace {

// A trailing slash leaves an empty file name after normalizing, so one step up is taken:
// "game/assets/" gives "assets". A bare root such as "/" has no file name even then and is shown
// whole.
std::string DisplayRootOf(const std::filesystem::path& folder) {
    std::filesystem::path p = folder.lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().empty() ? p.generic_string() : p.filename().generic_string();
}

// Marks a name as being read for as long as it lives.
class Reading {
public:
    // Instances must nest strictly, because the destructor removes whatever name is last. Block
    // scope ensures that, also when a read ends in an exception.
    Reading(std::vector<std::string>& names, std::string_view name) : names_(names) { names_.emplace_back(name); }
    ~Reading() { names_.pop_back(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    std::vector<std::string>& names_;
};

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

DataLoader::DataLoader(Engine& engine, std::filesystem::path assetsFolder) : engine_(engine) {
    SetAssetsFolder(std::move(assetsFolder));
}

// The display name is derived from the folder, so the two change together. Entries made by
// SceneFile join their path to the folder when they run, and so follow a later change; build_
// keeps the old lists until Install.
void DataLoader::SetAssetsFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    displayRoot_ = DisplayRootOf(folder_);
}

std::string DataLoader::Display(std::string_view relative) const { return fmt::format("{}/{}", displayRoot_, relative); }

const LayerTable& DataLoader::Layers() const { return engine_.GetLayers(); }

void DataLoader::Install() {
    // Both reads can throw, so they go into locals before the engine or build_ is touched.
    LayerTable layers = ReadLayers();
    BuildList build = BuildList::Read(folder_, displayRoot_);
    engine_.SetLayers(std::move(layers));
    build_ = std::move(build);
    // Without build.json the engine keeps the build list it has, while build_ is still replaced,
    // so demos can be found either way.
    if (build_.hasBuildFile) {
        std::vector<SceneEntry> entries;
        for (const std::string& path : build_.scenes) entries.push_back(SceneFile(path));
        engine_.SetBuildList(std::move(entries));
    }
    // The callbacks capture this loader, so it has to live as long as the engine may call them;
    // the engine owning it as a subsystem provides that.
    engine_.SetTemplateLoader([this](Engine&, std::string_view name) -> GameObject& { return LoadTemplateFile(name); });
    engine_.SetAssetLoader([this](Engine&, std::string_view name) { return LoadAssetFile(name); });
}

LayerTable DataLoader::ReadLayers() const {
    // The one reader of layers.json: the scene loader and the physics both use what it read.
    const std::filesystem::path file = folder_ / "layers.json";
    // The error_code form reports a failed lookup as false instead of throwing, which leads to the
    // default table.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    return LayerTable::Parse(ReadJsonFile(file, Display("layers.json")), Display("layers.json"));
}

// ---------------------------------------------------------------- scenes

SceneEntry DataLoader::SceneFile(std::string relativePath) {
    std::string name = std::filesystem::path(relativePath).stem().string();
    // The path is captured by value and checked only in BuildScene, so a bad one shows up when the
    // scene is loaded, not when the list is made.
    return {std::move(name), [this, relativePath](Scene& scene) { BuildScene(scene, relativePath); }};
}

SceneEntry DataLoader::SceneFileOutside(std::filesystem::path file) {
    std::string name = file.stem().string();
    // There is no inside-assets check here, and errors show the path as it was given, since it has
    // no place under the display root.
    return {std::move(name), [this, file](Scene& scene) { ReadSceneFile(scene, file, file.string()); }};
}

SceneEntry DataLoader::SceneFromJson(std::string name, nlohmann::json doc, std::string display) {
    // Copies of the lambda share this one constant document instead of each copying the whole
    // tree.
    auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
    return {std::move(name), [this, shared, display = std::move(display)](Scene& scene) {
                ObjectTreeReader reader(*this, scene, display);
                reader.ReadScene(*shared);
            }};
}

std::optional<SceneEntry> DataLoader::Demo(std::string_view name) {
    const auto it = build_.demos.find(std::string(name));
    if (it == build_.demos.end()) return std::nullopt;
    return SceneFile(it->second);
}

void DataLoader::BuildScene(Scene& scene, const std::string& relativePath) {
    const std::string display = Display(relativePath);
    if (!IsInsidePath(relativePath)) ThrowLoadError(display, {}, {}, "a scene path must stay inside the assets folder");
    ReadSceneFile(scene, folder_ / relativePath, display);
}

void DataLoader::ReadSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& display) {
    const nlohmann::json doc = ReadJsonFile(file, display);
    ObjectTreeReader reader(*this, scene, display);
    reader.ReadScene(doc);
}

// ---------------------------------------------------------------- templates and assets

GameObject& DataLoader::LoadTemplateFile(std::string_view name) {
    // Called by the engine with no field to blame, so problems are LoadErrors on the folder or
    // file. The name is checked before it becomes part of a path.
    if (!IsPlainFileName(name))
        ThrowLoadError(Display("templates"), {}, {}, fmt::format("\"{}\" is not a template name (a plain file name in this folder)", name));
    if (Contains(loadingTemplates_, name))
        ThrowLoadError(Display(fmt::format("templates/{}.json", name)), {}, {}, "the template contains itself");
    // Added only after the loop check, which would otherwise find the name itself, and before the
    // reader runs, which may ask for further templates.
    const Reading reading(loadingTemplates_, name);
    const std::string display = Display(fmt::format("templates/{}.json", name));
    const nlohmann::json doc = ReadJsonFile(folder_ / "templates" / (std::string(name) + ".json"), display);
    // Built aside and moved in whole, so a bad file leaves no half-made template.
    ScratchScene scratch(engine_, std::string(name));
    ObjectTreeReader reader(*this, scratch.Get(), display, std::string(name));
    GameObject& root = reader.ReadTemplate(doc);
    // ReadTemplate has already resolved the references inside the template, so the move comes
    // last, once nothing in the file can fail any more.
    engine_.MoveToScene(root, engine_.GetTemplateScene());
    return root;
}

// Works like LoadTemplateFile but needs no scratch scene: an asset belongs to no scene, and a
// failed read simply drops it.
std::shared_ptr<DataAsset> DataLoader::LoadAssetFile(std::string_view name) {
    if (!IsPlainFileName(name))
        ThrowLoadError(Display("data"), {}, {}, fmt::format("\"{}\" is not a data asset name (a plain file name in this folder)", name));
    if (Contains(loadingAssets_, name))
        ThrowLoadError(Display(fmt::format("data/{}.json", name)), {}, {}, "the data asset contains itself");
    const Reading reading(loadingAssets_, name);
    const std::string display = Display(fmt::format("data/{}.json", name));
    const nlohmann::json doc = ReadJsonFile(folder_ / "data" / (std::string(name) + ".json"), display);
    AssetReader reader(*this, display, std::string(name));
    return reader.Read(doc);
}

GameObject& DataLoader::TemplateFor(std::string_view name) {
    // Repeats the checks of LoadTemplateFile on purpose. A LoadError from there would pass through
    // AtField unchanged, whereas a FieldError gets the asking file, object and field added.
    if (!IsPlainFileName(name))
        throw FieldError(fmt::format("\"{}\" is not a template name: use a plain file name inside {}", name, Display("templates")));
    // If A places B and B names A, the list holds A and B, and the message ends in "(through A >
    // B)".
    if (Contains(loadingTemplates_, name))
        throw FieldError(fmt::format("template \"{}\" contains itself (through {})", name, fmt::join(loadingTemplates_, " > ")));
    try {
        return engine_.LoadTemplate(name);
    } catch (const MissingFileError&) {
        // This is about the file of `name` itself: a template missing further down has already
        // become a plain LoadError at the field that named it.
        throw FieldError(fmt::format("no template \"{}\" ({} is missing)", name, Display(fmt::format("templates/{}.json", name))));
    }
}

std::shared_ptr<DataAsset> DataLoader::AssetFor(std::string_view name) {
    if (!IsPlainFileName(name))
        throw FieldError(fmt::format("\"{}\" is not a data asset name: use a plain file name inside {}", name, Display("data")));
    if (Contains(loadingAssets_, name))
        throw FieldError(fmt::format("data asset \"{}\" contains itself (through {})", name, fmt::join(loadingAssets_, " > ")));
    try {
        return engine_.LoadAsset(name);
    } catch (const MissingFileError&) {
        throw FieldError(fmt::format("no data asset \"{}\" ({} is missing)", name, Display(fmt::format("data/{}.json", name))));
    }
}

// ---------------------------------------------------------------- setup

DataLoader& InstallLoaders(Engine& engine, std::filesystem::path assetsFolder) {
    // A second call reuses the existing loader, so checks and rules added to it stay, and entries
    // that captured it remain usable.
    DataLoader* loader = engine.GetSubsystem<DataLoader>();
    if (loader) loader->SetAssetsFolder(std::move(assetsFolder));
    else loader = &engine.AddSubsystem<DataLoader>(engine, std::move(assetsFolder));
    loader->Install();
    return *loader;
}

}  // namespace engine::data
