/*
 * Turns a level's JSON into text by walking it recursively, with keys ranked for reading.
 * WriteValue and WriteObjectBody call each other to put any value on one line, while WriteObject
 * breaks lines for objects that have children. Everything is appended to one string passed down by
 * reference.
 */
#include "game/editor/LevelText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

// The position here is the key's rank: name is 0 and components is 10.
constexpr std::array<std::string_view, 11> kFirstKeys{"name",     "template", "type",  "layer",    "tag",      "active",
                                                      "position", "rotation", "scale", "overrides", "components"};

// Lower ranks come first: position gives 6, a key not in the list gives 50 and children gives 100.
int Rank(std::string_view key) {
    const auto it = std::find(kFirstKeys.begin(), kFirstKeys.end(), key);
    if (key == "children") return 100;  // last: they follow the object on lines of their own
    return it == kFirstKeys.end() ? 50 : static_cast<int>(it - kFirstKeys.begin());
}

std::vector<std::string> OrderedKeys(const json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    // Stability matters because all unlisted keys tie at 50: they keep the order the JSON object
    // iterates in, so the same level always gives the same text.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
    return keys;
}

void WriteValue(const json& v, std::string& out);

void WriteObjectBody(const json& object, std::string& out, bool skipChildren) {
    bool first = true;
    for (const std::string& key : OrderedKeys(object)) {
        // Skipping before the separator is written keeps a left-out key from leaving a stray
        // comma.
        if (skipChildren && key == "children") continue;
        if (!first) out += ", ";
        first = false;
        // Dumping the key as a JSON string adds the quotes and escapes special characters in it.
        out += json(key).dump();
        out += ": ";
        WriteValue(object[key], out);
    }
}

void WriteValue(const json& v, std::string& out) {
    if (v.is_object()) {
        out += '{';
        WriteObjectBody(v, out, false);
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ", ";
            WriteValue(v[i], out);
        }
        out += ']';
    } else {
        // With the replace handler, invalid UTF-8 in a string becomes the replacement character;
        // the default handler would throw.
        out += v.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

// An object on its line; its children each on a line of their own, deeper.
void WriteObject(const json& object, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += indent;
    // The contains test must come first, since operator[] on a const object requires the key to
    // exist. An empty children array stays inline.
    const bool nested = object.is_object() && object.contains("children") && object["children"].is_array() &&
                        !object["children"].empty();
    if (!nested) {
        WriteValue(object, out);
        return;
    }
    out += '{';
    WriteObjectBody(object, out, true);
    // The size includes children itself, so an object with nothing else gets no comma after its
    // brace.
    if (object.size() > 1) out += ", ";
    out += "\"children\": [\n";
    const json& children = object["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
        WriteObject(children[i], depth + 1, out);
        out += i + 1 < children.size() ? ",\n" : "\n";
    }
    // The closing bracket lines up with the object's own first line; at depth 1 that is two
    // spaces, with the children at four.
    out += indent + "]}";
}

}  // namespace

std::string LevelText::Line(const json& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

std::string LevelText::Write(const json& scene) {
    std::string out = "{\"name\": " + json(scene.value("name", "level")).dump(-1, ' ', false, json::error_handler_t::replace) + ",\n \"objects\": [\n";
    // A scene without objects gives an empty array, and the loop then writes nothing between the
    // brackets.
    const json objects = scene.value("objects", json::array());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        WriteObject(objects[i], 1, out);
        out += i + 1 < objects.size() ? ",\n" : "\n";
    }
    out += " ]\n}\n";
    return out;
}

}  // namespace VornGames::Editor
