/*
 * Turns the tray's JSON document into a checked list of entries. Load reads the file and hands it
 * to Parse, which runs ReadEntry on the array items in order; the first bad item ends the whole
 * load with an exception, so a half-filled tray never comes back. Find then looks entries up by
 * kind.
 */
#include "game/editor/EditorTray.h"

#include "engine/core/FieldError.h"
#include "engine/data/JsonFile.h"
#include "engine/data/LoadMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace VornGames::Editor {
namespace {

constexpr std::array kKinds{"hopper", "cup", "wall", "noDraw", "teleporter", "bouncer",
                            "bar", "seesaw", "wood", "gravity", "object"};
constexpr std::array kLiquids{"Water", "Lava", "Acid"};

template <class A>
bool OneOf(const A& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Fields left out keep TrayEntry's own defaults, and the range checks run whatever the kind: a
// wall entry with balls 31 is refused just like a hopper.
TrayEntry ReadEntry(const nlohmann::json& j, const std::string& display, std::size_t i) {
    const std::string where = fmt::format("entries[{}]", i);
    // The checks below rely on this call throwing; after each one the code goes on as if the value
    // were good.
    auto fail = [&](std::string_view field, std::string_view what) {
        engine::data::ThrowLoadError(display, where, field, what);
    };
    if (!j.is_object()) fail({}, "an entry is an object");
    TrayEntry e;
    e.kind = j.value("kind", "");
    if (!OneOf(kKinds, e.kind)) fail("kind", fmt::format("\"{}\" is not a kind of element the editor knows", e.kind));
    e.label = j.value("label", e.kind);
    e.balls = j.value("balls", e.balls);
    e.liquid = j.value("liquid", e.liquid);
    e.length = j.value("length", e.length);
    // at() throws when size is no array or has fewer than two items, and Parse turns that into a
    // load error.
    if (j.contains("size")) {
        e.width = j["size"].at(0).get<float>();
        e.height = j["size"].at(1).get<float>();
    }
    if (e.balls < 1 || e.balls > 30) fail("balls", "a hopper holds 1 to 30 balls");
    if (!OneOf(kLiquids, e.liquid)) fail("liquid", "Water, Lava or Acid");
    if (e.length <= 0.0f || e.width <= 0.0f || e.height <= 0.0f) fail("length", "sizes are above 0");
    if (e.kind == "object") {
        e.name = j.value("name", "");
        if (!j.contains("object") || !j["object"].is_object()) fail("object", "an object entry carries its scene object");
        if (e.name.empty()) fail("name", "an object entry names its copies");
        e.object = j["object"];
    }
    return e;
}

}  // namespace

EditorTray EditorTray::Load(const std::filesystem::path& file) {
    return Parse(engine::data::ReadJsonFile(file, file.string()), file.string());
}

EditorTray EditorTray::Parse(const nlohmann::json& doc, const std::string& display) {
    EditorTray tray;
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array())
        engine::data::ThrowLoadError(display, {}, "entries", "the tray lists its entries");
    // A value of the wrong JSON type, such as text in balls, surfaces as the library's exception
    // and leaves here as a load error with its message.
    try {
        for (std::size_t i = 0; i < doc["entries"].size(); ++i) tray.entries_.push_back(ReadEntry(doc["entries"][i], display, i));
    } catch (const nlohmann::json::exception& e) {
        engine::data::ThrowLoadError(display, {}, {}, e.what());
    }
    return tray;
}

// The pointer looks into entries_, so it is good only while this tray keeps its entries.
const TrayEntry* EditorTray::Find(std::string_view kind) const {
    for (const TrayEntry& e : entries_)
        if (e.kind == kind) return &e;
    return nullptr;
}

}  // namespace VornGames::Editor
