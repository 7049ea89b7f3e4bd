/*
 * Writes a level and its solution into one text, and takes such a file, or a plain level file,
 * into the levels folder. Import goes from the cheap tests to the costly ones: size, JSON, number
 * of objects, parts used, name, and then a full check on an engine. The level file is written only
 * after these have passed, and the solution is replayed against it last. Refused gives each
 * failure the same form, and UnknownPart compares what the level names with what the game's own
 * content names.
 */
#include "game/editor/LevelImport.h"

#include "engine/core/PreferenceStore.h"
#include "engine/core/RegularFile.h"
#include "engine/data/JsonFile.h"
#include "game/editor/EditorTray.h"
#include "game/editor/LevelCheck.h"
#include "game/editor/LevelFileName.h"
#include "game/editor/LevelProof.h"
#include "game/editor/LevelText.h"

#include <fmt/format.h>

#include <set>
#include <system_error>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

int Count(const json& objects) {
    int n = 0;
    if (!objects.is_array()) return 0;
    // Children count as well, at any depth: one object with two children makes 3. An entry that is
    // not an object still counts as 1.
    for (const json& o : objects) n += 1 + (o.is_object() && o.contains("children") ? Count(o["children"]) : 0);
    return n;
}

// Every component type and template named in `objects`, children and overrides included.
void Collect(const json& objects, std::set<std::string>& types, std::set<std::string>& templates) {
    if (!objects.is_array()) return;
    for (const json& o : objects) {
        if (!o.is_object()) continue;
        if (o.contains("template") && o["template"].is_string()) templates.insert(o["template"].get<std::string>());
        if (o.contains("components") && o["components"].is_array())
            for (const json& c : o["components"])
                if (c.is_object() && c.contains("type") && c["type"].is_string()) types.insert(c["type"].get<std::string>());
        // Overrides are keyed by path and then by component type, so {"Walls": {"BoxCollider2D":
        // {}}} adds BoxCollider2D. Without this step a level could name a type here that the check
        // never saw.
        if (o.contains("overrides") && o["overrides"].is_object())
            for (const auto& [path, byType] : o["overrides"].items())
                if (byType.is_object())
                    for (const auto& [type, fields] : byType.items()) types.insert(type);
        if (o.contains("children")) Collect(o["children"], types, templates);
    }
}

// What the game's own levels are made of: the build's levels, the editor's empty level and tray.
void Allowed(const std::filesystem::path& assets, std::set<std::string>& types, std::set<std::string>& templates) {
    const json build = engine::data::ReadJsonFile(assets / "build.json", "build.json");
    const json& scenes = build.at("scenes");
    // Starts at the third scene, so the first two entries of build.json add nothing to what is
    // allowed.
    for (std::size_t i = 2; i < scenes.size(); ++i)
        Collect(engine::data::ReadJsonFile(assets / scenes[i].get<std::string>(), "level").value("objects", json::array()), types, templates);
    Collect(engine::data::ReadJsonFile(assets / "editor" / "empty.json", "empty level").value("objects", json::array()), types, templates);
    json placed = json::array();
    const EditorTray tray = EditorTray::Load(assets / "editor" / "tray.json");
    // Only entries of kind "object" carry JSON to collect from.
    for (const TrayEntry& e : tray.Entries())
        if (e.kind == "object") placed.push_back(e.object);
    Collect(placed, types, templates);
    // The pieces the editor builds in code.
    for (const char* t : {"Teleporter2D", "Bouncer", "RotatingObstacle", "Wood2D", "MeshFilter", "MeshRenderer", "BoltHandler",
                          "Rigidbody2D", "CircleCollider2D", "BoxCollider2D", "SpriteRenderer"})
        types.insert(t);
    // A piece newly built in code needs its types and templates in these lists, unless the game's
    // own levels or the tray already use them; otherwise levels containing it are refused on
    // import.
    for (const char* t : {"WaterBall", "LavaBall", "AcidBall", "Cup", "GravityButton"}) templates.insert(t);
}

ImportResult Refused(std::string why) {
    ImportResult r;
    // The reason can quote names and paths taken from the imported file, so control characters are
    // escaped to keep it on one line.
    r.line = "not imported: " + engine::EscapeControls(why);
    return r;
}

}  // namespace

int LevelImport::CountObjects(const json& level) { return Count(level.value("objects", json::array())); }

// The sets are sorted, so the part reported is the first by name and not by place in the level,
// and component types come before templates. Throws when the game's own files cannot be read,
// which Import turns into a refusal.
std::string LevelImport::UnknownPart(const std::filesystem::path& assets, const json& level) {
    std::set<std::string> types, templates, allowedTypes, allowedTemplates;
    Collect(level.value("objects", json::array()), types, templates);
    Allowed(assets, allowedTypes, allowedTemplates);
    for (const std::string& t : types)
        if (!allowedTypes.contains(t)) return fmt::format("component type \"{}\"", t);
    for (const std::string& t : templates)
        if (!allowedTemplates.contains(t)) return fmt::format("template \"{}\"", t);
    return {};
}

// Starts with the format tag by which Import recognises a shared file. A null solution leaves its
// key out, and the text is then still a complete file.
std::string LevelImport::ExportText(const json& level, const engine::TouchTimeline* solution) {
    std::string text = "{\"format\": \"" + std::string(kFormat) + "\",\n\"level\": " + LevelText::Write(level);
    if (solution) text += ",\n\"solution\": " + solution->ToJsonText();
    text += "}\n";
    return text;
}

std::filesystem::path LevelImport::Export(const std::filesystem::path& folder, const std::string& name, const json& level,
                                          const engine::TouchTimeline* solution) {
    // An error from creating the folder is not looked at, because the write then fails as well and
    // the empty path reports it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (name + ".brimful.json");
    return engine::WriteFileAtomically(file, ExportText(level, solution)) ? file : std::filesystem::path();
}

ImportResult LevelImport::Import(const std::filesystem::path& assets, const std::filesystem::path& levelsFolder,
                                 const std::filesystem::path& file) {
    // 1. A regular file of a sane size, read without blocking.
    std::error_code ec;
    // Looks at the size first, so that a huge file is not read into memory. Something that is not
    // a regular file passes on to ReadRegularFile, which supplies the reason.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > kMaxBytes)
        return Refused(fmt::format("{} is larger than 1 MiB", file.string()));
    std::string text, why;
    if (engine::ReadRegularFile(file, text, why) != engine::ReadStatus::Ok) return Refused(fmt::format("{}: {}", file.string(), why));
    // Tested again on the text actually read, since the file may have grown after the first look.
    if (text.size() > kMaxBytes) return Refused(fmt::format("{} is larger than 1 MiB", file.string()));
    // 2. JSON of a level, alone or with its solution.
    const json doc = json::parse(text, nullptr, false);
    // The parser is called with exceptions turned off, so malformed text arrives as a discarded
    // value.
    if (doc.is_discarded() || !doc.is_object()) return Refused(fmt::format("{} is damaged: it is not JSON of a level", file.string()));
    const bool shared = doc.value("format", "") == kFormat;
    // A shared file without a "level" key gives null here and is refused by the next test.
    const json level = shared ? doc.value("level", json()) : doc;
    if (!level.is_object() || !level.contains("objects") || !level["objects"].is_array())
        return Refused(fmt::format("{} is damaged: it holds no level (\"objects\")", file.string()));
    // 3. Small enough, and made only of what the game's levels are made of.
    if (CountObjects(level) > kMaxObjects)
        return Refused(fmt::format("{} has {} objects; a level has at most {}", file.string(), CountObjects(level), kMaxObjects));
    try {
        if (const std::string unknown = UnknownPart(assets, level); !unknown.empty())
            return Refused(fmt::format("{} refers to {}, which no level of this game uses", file.string(), unknown));
    } catch (const std::exception& e) {
        return Refused(e.what());
    }
    // 4. A plain name that is not taken yet, and a clean check.
    const std::optional<std::string> typed = LevelFileName::From(level.value("name", ""), why);
    // The name comes from inside the level and not from the file's own name; a level without one
    // is refused as an empty name.
    if (!typed) return Refused(fmt::format("{}: its name: {}", file.string(), why));
    std::string name = *typed;
    // Looks for a free name by counting up from 2: Maze, Maze_2, Maze_3. The typed name is cut to
    // 36 characters, which leaves room for '_' and three digits within the limit of 40, and each
    // try starts from the typed name so that endings do not pile up.
    for (int n = 2; std::filesystem::exists(LevelFileName::LevelFile(levelsFolder, name), ec); ++n)
        name = fmt::format("{}_{}", typed->substr(0, LevelFileName::kMaxLength - 4), n);
    json kept = level;
    // The name inside the level follows the file's name, and it is this changed copy that is
    // checked and written.
    kept["name"] = name;
    const std::vector<LevelProblem> problems = LevelCheck::Run(assets, kept);
    // Only errors refuse the level; warnings let it through.
    for (const LevelProblem& p : problems)
        if (p.error) return Refused(fmt::format("{}: {}", file.string(), p.text));
    std::optional<engine::TouchTimeline> solution;
    if (shared && doc.contains("solution")) {
        // Parsed before anything is written, so a malformed solution refuses the whole import. One
        // that parses but does not prove the level is merely left out.
        try {
            solution = engine::TouchTimeline::Parse(doc["solution"].dump(), file.string() + " solution");
        } catch (const std::exception& e) {
            return Refused(e.what());
        }
    }
    // 5. Kept: the level, and its solution when it proves it.
    std::filesystem::create_directories(levelsFolder, ec);
    const std::filesystem::path levelFile = LevelFileName::LevelFile(levelsFolder, name);
    // Must come before the replay, which is given the path of the saved level.
    if (!engine::WriteFileAtomically(levelFile, LevelText::Write(kept)))
        return Refused(fmt::format("{} cannot be written", levelFile.string()));
    ImportResult result;
    result.imported = true;
    result.name = name;
    // The solution file is written only after the replay has proven it. If either step fails, the
    // level stays imported and is just not marked as proven.
    if (solution && LevelProof::Replay(assets, levelFile, *solution).Proven() &&
        engine::WriteFileAtomically(LevelFileName::SolutionFile(levelsFolder, name), solution->ToJsonText()))
        result.proven = true;
    result.line = fmt::format("imported {} as {}{}", file.string(), levelFile.string(), result.proven ? " (proven)" : "");
    return result;
}

}  // namespace VornGames::Editor
