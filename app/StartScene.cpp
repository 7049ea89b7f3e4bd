#include "app/StartScene.h"

#include "engine/core/Engine.h"
#include "engine/core/RegularFile.h"
#include "engine/data/DataLoader.h"
#include "game/editor/EditorSession.h"

#include <fmt/format.h>

#include <ostream>
#include <system_error>
#include <vector>

namespace app {
namespace {

// Loads the start scene now; 1 when it failed (the engine has logged why).
int LoadOrFail(engine::Engine& engine, engine::SceneEntry entry, int buildIndex) {
    return engine.LoadSceneNow(std::move(entry), buildIndex) ? 0 : 1;
}

int LoadBuildScene(engine::Engine& engine, int index, std::ostream& err) {
    if (engine.SceneCount() == 0) {
        err << "brimful: the build lists no scenes (" << engine.GetConfig().assetsFolder.string()
            << "/build.json)\n";
        return 1;
    }
    if (index >= engine.SceneCount()) {
        err << "brimful: --scene " << index << ": the build has " << engine.SceneCount() << " scenes";
        if (engine.SceneCount() > 0) err << " (0 to " << engine.SceneCount() - 1 << ")";
        err << '\n';
        return kUsageError;
    }
    if (!engine.LoadSceneNow(index)) return 1;
    // Stored only once it has loaded: a level that cannot open must not become the level to open.
    if (index >= 2) engine.GetPrefs().SetInt(kScenePreference, index);
    return 0;
}

int LoadDemo(engine::Engine& engine, const std::string& name, std::ostream& err) {
    auto* loader = engine.GetSubsystem<engine::data::DataLoader>();
    std::optional<engine::SceneEntry> demo;
    if (loader) demo = loader->Demo(name);
    if (!demo) {
        err << "brimful: --demo " << name << ": no demo of that name in assets/demos.json";
        if (loader && !loader->GetBuildList().demos.empty()) {
            err << " (there are:";
            for (const auto& [known, path] : loader->GetBuildList().demos) err << ' ' << known;
            err << ')';
        }
        err << '\n';
        return kUsageError;
    }
    return LoadOrFail(engine, std::move(*demo), -1);
}

// The build's scenes and then `file`, which gets the index after the last one.
int LoadLevelFile(engine::Engine& engine, const std::filesystem::path& file, std::ostream& err) {
    auto* loader = engine.GetSubsystem<engine::data::DataLoader>();
    std::error_code ec;
    if (!loader || !std::filesystem::is_regular_file(file, ec)) {
        // A folder or a FIFO is named for what it is (and a FIFO is never opened).
        const std::string_view kind = engine::FileKindAt(file);
        const std::string what = kind == "nothing" ? std::string("no such file") : fmt::format("is {}, not a regular file", kind);
        err << engine::EscapeControls(fmt::format("brimful: --level {}: {}", file.string(), what)) << '\n';
        return kUsageError;
    }
    std::vector<engine::SceneEntry> scenes;
    for (const std::string& path : loader->GetBuildList().scenes) scenes.push_back(loader->SceneFile(path));
    const int index = static_cast<int>(scenes.size());
    scenes.push_back(loader->SceneFileOutside(file));
    engine.SetBuildList(std::move(scenes));
    engine.GetPrefs().SetInt(kScenePreference, index);
    return engine.LoadSceneNow(index) ? 0 : 1;
}

// --editor [LEVEL]: the editor's view of an empty level, or of a copy of LEVEL.
int OpenEditor(engine::Engine& engine, const std::string& level, std::ostream& err) {
    auto* session = VornGames::Editor::EditorSession::Of(engine);
    std::string why;
    const bool opened = session && (level.empty() ? session->OpenEmpty(why) : session->OpenNamed(level, why));
    if (!opened) {
        err << engine::EscapeControls(fmt::format("brimful: --editor {}: {}", level, session ? why : "no editor in this build")) << '\n';
        return kUsageError;
    }
    return engine.LoadSceneNow(session->EditIndex()) ? 0 : 1;
}

}  // namespace

int LoadStartScene(engine::Engine& engine, const Options& options, std::ostream& err) {
    try {
        if (!options.demo.empty()) return LoadDemo(engine, options.demo, err);
        if (!options.level.empty()) return LoadLevelFile(engine, options.level, err);
        if (options.editor) return OpenEditor(engine, *options.editor, err);
        return LoadBuildScene(engine, options.scene.value_or(0), err);
    } catch (const std::exception& e) {
        // A scene file that fails to load names file, object and field itself.
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace app
