/*
 * Runs the engine's scene check on a level held in memory and turns its raw lines into problems a
 * player can read. Run builds a headless engine, lets the data loader fill a report, and passes
 * each line of that report through Explain. Explain strips the checker's prefixes and finds the
 * element a line is about, and HasErrors tells callers whether a problem in the list is more than
 * a warning.
 */
#include "game/editor/LevelCheck.h"

#include "engine/data/DataLoader.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

namespace VornGames::Editor {
namespace {

// Handed both to the checker and to Explain, which must see the same name to strip it from the
// front of a line.
constexpr std::string_view kDisplay = "level";

// "Level/Hopper2/Pin" is about the element Hopper2; other objects are the level's own.
std::string ElementOf(std::string_view path) {
    if (!path.starts_with("Level/")) return "The level";
    // Drops the six characters of "Level/"; with no further slash, as in "Level/Cup2", the whole
    // rest is the name.
    path.remove_prefix(6);
    return std::string(path.substr(0, path.find('/')));
}

}  // namespace

// Strips the line from the front in a fixed order: display name, quoted path, field name. Each
// part is optional and stays in the text if it does not match. For example, level:
// "Level/Cup2/Walls" field "X": what gives the path Level/Cup2/Walls, then the rest "what", and so
// the text "Cup2: what".
LevelProblem LevelCheck::Explain(std::string_view line, std::string_view display, bool error) {
    std::string_view rest = line;
    if (rest.starts_with(display) && rest.substr(display.size()).starts_with(": ")) rest.remove_prefix(display.size() + 2);
    std::string path;
    if (rest.starts_with('"')) {
        const std::size_t end = rest.find('"', 1);
        if (end != std::string_view::npos) {
            path = std::string(rest.substr(1, end - 1));
            rest.remove_prefix(end + 1);
            if (rest.starts_with(' ')) rest.remove_prefix(1);
        }
    }
    if (rest.starts_with("field \"")) {
        const std::size_t end = rest.find("\": ");
        if (end != std::string_view::npos) rest.remove_prefix(end + 3);
    }
    LevelProblem p;
    p.element = ElementOf(path);
    p.text = p.element + ": " + std::string(rest);
    p.error = error;
    return p;
}

std::vector<LevelProblem> LevelCheck::Run(const std::filesystem::path& assets, const nlohmann::json& level) {
    std::vector<LevelProblem> problems;
    engine::EngineConfig config;
    config.assetsFolder = assets;
    config.headless = true;
    // Lives outside the try, so findings made before an exception are still listed beside it.
    engine::data::CheckReport report;
    try {
        const std::unique_ptr<engine::Engine> engine = CreateEngine(config);
        engine->GetSubsystem<engine::data::DataLoader>()->CheckSceneJson(level, std::string(kDisplay), -1, report);
    } catch (const std::exception& e) {
        // A failure to build the engine or load the scene becomes an error line like the others,
        // so callers get a list and not an exception.
        report.errors.emplace_back(e.what());
    }
    for (const std::string& line : report.errors) problems.push_back(Explain(line, kDisplay, true));
    for (const std::string& line : report.warnings) problems.push_back(Explain(line, kDisplay, false));
    return problems;
}

bool LevelCheck::HasErrors(const std::vector<LevelProblem>& problems) {
    for (const LevelProblem& p : problems)
        if (p.error) return true;
    return false;
}

}  // namespace VornGames::Editor
