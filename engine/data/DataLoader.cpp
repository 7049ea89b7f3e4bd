#include "engine/data/DataLoader.h"

#include "engine/core/Engine.h"
#include "engine/data/AssetNames.h"
#include "engine/data/AssetReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/MissingFileError.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ScratchScene.h"

#include <algorithm>
#include <typeindex>

namespace engine::data {

namespace {

std::string DisplayRootOf(const std::filesystem::path& folder) {
    std::filesystem::path p = folder.lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().empty() ? p.generic_string() : p.filename().generic_string();
}

// Marks a name as being read for as long as it lives.
class Reading {
public:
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

// A component's scene check reports into the check's lists, in the loader's line shape.
class ComponentIssues final : public SceneIssues {
public:
    ComponentIssues(CheckReport& report, std::string_view file, const GameObject& object, std::string_view typeName)
        : report_(report), file_(file), path_(object.GetPath()), type_(typeName) {}
    void Error(std::string_view field, std::string_view what) override { report_.errors.push_back(Line(field, what)); }
    void Warn(std::string_view field, std::string_view what) override { report_.warnings.push_back(Line(field, what)); }

private:
    [[nodiscard]] std::string Line(std::string_view field, std::string_view what) const {
        return LoadMessage(file_, path_, field.empty() ? type_ : fmt::format("{}.{}", type_, field), what);
    }

    CheckReport& report_;
    std::string_view file_;
    std::string path_;
    std::string_view type_;
};

// Every scene check of every component of `scene`, in creation order.
void RunSceneChecks(const Scene& scene, std::string_view display, CheckReport& report) {
    const TypeRegistry& types = scene.GetEngine().GetTypes();
    for (const auto& object : scene.Objects()) {
        for (const auto& c : object->Components()) {
            const Component& component = *c;  // typeid of a named reference: clang warns on typeid(*c)
            const ComponentType* type = types.FindComponent(std::type_index(typeid(component)));
            if (!type) continue;
            ComponentIssues issues(report, display, *object, type->name);
            for (const SceneCheckFn& check : type->sceneChecks) {
                try {
                    check(component, issues);
                } catch (const std::exception& e) {
                    issues.Error({}, fmt::format("the scene check failed: {}", e.what()));
                }
            }
        }
    }
}

}  // namespace

DataLoader::DataLoader(Engine& engine, std::filesystem::path assetsFolder) : engine_(engine) {
    SetAssetsFolder(std::move(assetsFolder));
}

void DataLoader::SetAssetsFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    displayRoot_ = DisplayRootOf(folder_);
}

std::string DataLoader::Display(std::string_view relative) const { return fmt::format("{}/{}", displayRoot_, relative); }

const LayerTable& DataLoader::Layers() const { return engine_.GetLayers(); }

void DataLoader::Install() {
    LayerTable layers = ReadLayers();
    BuildList build = BuildList::Read(folder_, displayRoot_);
    engine_.SetLayers(std::move(layers));
    build_ = std::move(build);
    if (build_.hasBuildFile) {
        std::vector<SceneEntry> entries;
        for (const std::string& path : build_.scenes) entries.push_back(SceneFile(path));
        engine_.SetBuildList(std::move(entries));
    }
    engine_.SetTemplateLoader([this](Engine&, std::string_view name) -> GameObject& { return LoadTemplateFile(name); });
    engine_.SetAssetLoader([this](Engine&, std::string_view name) { return LoadAssetFile(name); });
}

LayerTable DataLoader::ReadLayers() const {
    // The one reader of layers.json: the scene loader and the physics both use what it read.
    const std::filesystem::path file = folder_ / "layers.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    return LayerTable::Parse(ReadJsonFile(file, Display("layers.json")), Display("layers.json"));
}

// ---------------------------------------------------------------- scenes

SceneEntry DataLoader::SceneFile(std::string relativePath) {
    std::string name = std::filesystem::path(relativePath).stem().string();
    return {std::move(name), [this, relativePath](Scene& scene) { BuildScene(scene, relativePath); }};
}

SceneEntry DataLoader::SceneFileOutside(std::filesystem::path file) {
    std::string name = file.stem().string();
    return {std::move(name), [this, file](Scene& scene) {
                const std::string display = file.string();
                const nlohmann::json doc = ReadJsonFile(file, display);
                ObjectTreeReader reader(*this, scene, display);
                reader.ReadScene(doc);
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
    const nlohmann::json doc = ReadJsonFile(folder_ / relativePath, display);
    ObjectTreeReader reader(*this, scene, display);
    reader.ReadScene(doc);
}

// ---------------------------------------------------------------- templates and assets

GameObject& DataLoader::LoadTemplateFile(std::string_view name) {
    if (!IsPlainFileName(name))
        ThrowLoadError(Display("templates"), {}, {}, fmt::format("\"{}\" is not a template name (a plain file name in this folder)", name));
    if (Contains(loadingTemplates_, name))
        ThrowLoadError(Display(fmt::format("templates/{}.json", name)), {}, {}, "the template contains itself");
    const Reading reading(loadingTemplates_, name);
    const std::string display = Display(fmt::format("templates/{}.json", name));
    const nlohmann::json doc = ReadJsonFile(folder_ / "templates" / (std::string(name) + ".json"), display);
    // Built aside and moved in whole, so a bad file leaves no half-made template.
    ScratchScene scratch(engine_, std::string(name));
    ObjectTreeReader reader(*this, scratch.Get(), display, std::string(name));
    GameObject& root = reader.ReadTemplate(doc);
    engine_.MoveToScene(root, engine_.GetTemplateScene());
    return root;
}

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
    if (!IsPlainFileName(name))
        throw FieldError(fmt::format("\"{}\" is not a template name: use a plain file name inside {}", name, Display("templates")));
    if (Contains(loadingTemplates_, name))
        throw FieldError(fmt::format("template \"{}\" contains itself (through {})", name, fmt::join(loadingTemplates_, " > ")));
    try {
        return engine_.LoadTemplate(name);
    } catch (const MissingFileError&) {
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

// ---------------------------------------------------------------- checks

CheckReport DataLoader::CheckScenes() {
    CheckReport report;
    if (!build_.hasBuildFile) report.errors.push_back(LoadMessage(Display("build.json"), {}, {}, "no such file"));
    std::vector<std::string> files = build_.scenes;
    for (const auto& [name, path] : build_.demos) files.push_back(path);
    std::vector<std::string> seen;
    for (const std::string& file : files) {
        if (Contains(seen, file)) continue;
        seen.push_back(file);
        CheckSceneFile(file, report);
    }
    CheckTemplates(report);
    return report;
}

void DataLoader::CheckSceneFile(const std::string& relativePath, CheckReport& report) {
    ++report.filesChecked;
    ScratchScene scratch(engine_, relativePath);
    try {
        BuildScene(scratch.Get(), relativePath);
    } catch (const LoadError& e) {
        report.errors.emplace_back(e.what());
        return;
    }
    const std::string display = Display(relativePath);
    for (const auto& object : scratch.Get().Objects()) {
        const CheckWarn warn = [&](std::string_view field, std::string_view what) {
            report.warnings.push_back(LoadMessage(display, object->GetPath(), field, what));
        };
        for (const ObjectCheck& check : checks_) check(*object, warn);
    }
    RunSceneChecks(scratch.Get(), display, report);
}

void DataLoader::CheckTemplates(CheckReport& report) {
    // Templates loaded by name at run time ("Slot") are checked even when no scene places them.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "templates", ec)) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() == ".json" && IsPlainFileName(p.stem().string())) names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ++report.filesChecked;
        try {
            (void)engine_.LoadTemplate(name);
        } catch (const LoadError& e) {
            report.errors.emplace_back(e.what());
        }
    }
}

// ---------------------------------------------------------------- setup

DataLoader& InstallLoaders(Engine& engine, std::filesystem::path assetsFolder) {
    DataLoader* loader = engine.GetSubsystem<DataLoader>();
    if (loader) loader->SetAssetsFolder(std::move(assetsFolder));
    else loader = &engine.AddSubsystem<DataLoader>(engine, std::move(assetsFolder));
    loader->Install();
    return *loader;
}

CheckReport CheckScenes(Engine& engine, const std::filesystem::path& assetsFolder) {
    try {
        return InstallLoaders(engine, assetsFolder).CheckScenes();
    } catch (const LoadError& e) {
        CheckReport report;
        report.errors.emplace_back(e.what());
        return report;
    }
}

}  // namespace engine::data
