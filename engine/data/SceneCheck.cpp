/*
 * Builds each listed scene into a throwaway scene and collects what is wrong in one CheckReport.
 * The free function at the end installs the loaders and enters the DataLoader member, which goes
 * through build scenes, then demos, then templates. Scene files and already parsed documents meet
 * in CheckBuiltScene, which runs object checks, component checks and scene rules in that order. A
 * LoadError ends only the file it came from, and the remaining files are still checked.
 */
#include "engine/data/SceneCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneIssues.h"
#include "engine/data/AssetNames.h"
#include "engine/data/DataLoader.h"
#include "engine/data/LoadMessage.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ScratchScene.h"

#include <algorithm>
#include <typeindex>

namespace engine::data {

namespace {

// A scene rule reports about the whole file.
class FileIssues final : public SceneIssues {
public:
    FileIssues(CheckReport& report, std::string_view file) : report_(report), file_(file) {}
    void Error(std::string_view field, std::string_view what) override {
        report_.errors.push_back(LoadMessage(file_, {}, field, what));
    }
    void Warn(std::string_view field, std::string_view what) override {
        report_.warnings.push_back(LoadMessage(file_, {}, field, what));
    }

private:
    CheckReport& report_;
    std::string_view file_;
};

// A component's scene check reports into the check's lists, in the loader's line shape.
class ComponentIssues final : public SceneIssues {
public:
    ComponentIssues(CheckReport& report, std::string_view file, const GameObject& object, std::string_view typeName)
        : report_(report), file_(file), path_(object.GetPath()), type_(typeName) {}
    void Error(std::string_view field, std::string_view what) override { report_.errors.push_back(Line(field, what)); }
    void Warn(std::string_view field, std::string_view what) override { report_.warnings.push_back(Line(field, what)); }

private:
    // An empty field names the component type alone; otherwise type "Foo" and field "bar" give
    // "Foo.bar". The conditional yields a string_view, in the second case into a temporary string
    // that lives until the whole return expression ends, so it must stay inside the call.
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
            // A component whose type isn't registered has no check list to run, so it is skipped
            // without a line.
            if (!type) continue;
            ComponentIssues issues(report, display, *object, type->name);
            for (const SceneCheckFn& check : type->sceneChecks) {
                // A check that throws costs one error line under its component's type; lines it
                // reported before that stay, and the next checks still run.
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

// ---------------------------------------------------------------- checks

CheckReport DataLoader::CheckScenes() {
    CheckReport report;
    if (!build_.hasBuildFile) report.errors.push_back(LoadMessage(Display("build.json"), {}, {}, "no such file"));
    // Pairs a path with its place in the build, or -1 for a demo. Build scenes go in first, so
    // scenes A, B and demos B, C give A 0, B 1, B -1, C -1; the loop below then checks B as 1 and
    // skips its second entry.
    std::vector<std::pair<std::string, int>> files;
    for (std::size_t i = 0; i < build_.scenes.size(); ++i) files.emplace_back(build_.scenes[i], static_cast<int>(i));
    for (const auto& [name, path] : build_.demos) files.emplace_back(path, -1);
    std::vector<std::string> seen;
    for (const auto& [file, index] : files) {
        if (std::find(seen.begin(), seen.end(), file) != seen.end()) continue;
        seen.push_back(file);
        CheckSceneFile(file, index, report);
    }
    CheckTemplates(report);
    return report;
}

void DataLoader::CheckSceneFile(const std::string& relativePath, int buildIndex, CheckReport& report) {
    ++report.filesChecked;
    // Declared outside the try block because the built scene must outlive it for CheckBuiltScene;
    // on the early return its destructor discards the partly built objects.
    ScratchScene scratch(engine_, relativePath);
    try {
        BuildScene(scratch.Get(), relativePath);
    } catch (const LoadError& e) {
        report.errors.emplace_back(e.what());
        return;
    }
    CheckBuiltScene(scratch.Get(), Display(relativePath), buildIndex, report);
}

void DataLoader::CheckSceneJson(const nlohmann::json& doc, const std::string& display, int buildIndex,
                                CheckReport& report) {
    ++report.filesChecked;
    ScratchScene scratch(engine_, display);
    try {
        ObjectTreeReader reader(*this, scratch.Get(), display);
        reader.ReadScene(doc);
    } catch (const LoadError& e) {
        report.errors.emplace_back(e.what());
        return;
    }
    CheckBuiltScene(scratch.Get(), display, buildIndex, report);
}

void DataLoader::CheckBuiltScene(const Scene& scene, const std::string& display, int buildIndex, CheckReport& report) {
    for (const auto& object : scene.Objects()) {
        // Holds references to the current object and the report, so a check may call it only while
        // it runs and must not keep a copy.
        const CheckWarn warn = [&](std::string_view field, std::string_view what) {
            report.warnings.push_back(LoadMessage(display, object->GetPath(), field, what));
        };
        for (const ObjectCheck& check : checks_) check(*object, warn);
    }
    RunSceneChecks(scene, display, report);
    FileIssues issues(report, display);
    for (const SceneRule& rule : rules_) rule(scene, buildIndex, issues);
}

void DataLoader::CheckTemplates(CheckReport& report) {
    // Templates loaded by name at run time ("Slot") are checked even when no scene places them.
    std::error_code ec;
    std::vector<std::string> names;
    // With the error code, a folder that can't be opened yields no entries instead of throwing, so
    // no template is checked and no error is added.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "templates", ec)) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() == ".json" && IsPlainFileName(p.stem().string())) names.push_back(p.stem().string());
    }
    // Directory order is unspecified; sorting keeps the report's lines in the same order on each
    // run.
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
