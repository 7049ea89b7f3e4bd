/*
 * Reads and edits a level in place inside its scene JSON. Objects are looked up by name, through
 * Root at the top level and Find among the children of "Level", and the pointers returned lead
 * into the document, so they hold only until the array around them changes. The const lookups
 * create nothing, while the writing LevelChildren adds a missing "Level". The settings sit on
 * components of other root objects; where one is absent, reads give a default and writes do
 * nothing. Settle derives the watched liquids from the cups, so it has to follow the edits.
 */
#include "game/editor/EditorDocument.h"

#include "game/editor/ElementFactory.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

// Kept as a double with three decimals, so the file reads 1.1, not 1.100000023841858.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

// An object without a name answers to its template's name, and the first match wins. The const
// operator[] may not be used on a missing key, so "objects" is tested for first.
const json* EditorDocument::Root(const std::string& name) const {
    if (!scene_.contains("objects")) return nullptr;
    for (const json& o : scene_["objects"])
        if (o.value("name", o.value("template", "")) == name) return &o;
    return nullptr;
}

// The cast is sound because this overload runs only on a non-const document, whose JSON may be
// written to.
json* EditorDocument::Root(const std::string& name) {
    return const_cast<json*>(static_cast<const EditorDocument&>(*this).Root(name));
}

// Works on an empty document too: push_back on the null that operator[] creates turns it into an
// array.
json& EditorDocument::LevelChildren() {
    json* level = Root("Level");
    if (!level) {
        scene_["objects"].push_back({{"name", "Level"}, {"children", json::array()}});
        level = &scene_["objects"].back();
    }
    if (!level->contains("children")) (*level)["children"] = json::array();
    return (*level)["children"];
}

const json* EditorDocument::LevelChildren() const {
    const json* level = Root("Level");
    return level && level->contains("children") ? &(*level)["children"] : nullptr;
}

std::vector<std::string> EditorDocument::ElementNames() const {
    std::vector<std::string> names;
    if (const json* children = LevelChildren())
        for (const json& c : *children) names.push_back(c.value("name", c.value("template", "")));
    return names;
}

const json* EditorDocument::Find(const std::string& name) const {
    if (const json* children = LevelChildren())
        for (const json& c : *children)
            if (c.value("name", c.value("template", "")) == name) return &c;
    return nullptr;
}

json* EditorDocument::Find(const std::string& name) {
    return const_cast<json*>(static_cast<const EditorDocument&>(*this).Find(name));
}

// Takes the lowest free number: with Hopper and Hopper3 present the result is Hopper2. The loop
// ends because the level holds finitely many names.
std::string EditorDocument::UniqueName(const std::string& base) const {
    if (!Find(base)) return base;
    for (int n = 2;; ++n)
        if (std::string name = base + std::to_string(n); !Find(name)) return name;
}

void EditorDocument::Add(json element) { LevelChildren().push_back(std::move(element)); }

bool EditorDocument::Remove(const std::string& name) {
    // The writing accessor, so even a removal that finds nothing leaves a "Level" with children
    // behind.
    json& children = LevelChildren();
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->value("name", it->value("template", "")) != name) continue;
        // Erasing invalidates the iterator, so the loop must end here; a second element of the
        // same name stays.
        children.erase(it);
        return true;
    }
    return false;
}

engine::Vec2 EditorDocument::Position(const std::string& name) const {
    const json* e = Find(name);
    // An unknown element and one without a position both read as (0, 0).
    if (!e || !e->contains("position")) return {};
    const json& p = (*e)["position"];
    return {p.at(0).get<float>(), p.at(1).get<float>()};
}

void EditorDocument::SetPosition(const std::string& name, engine::Vec2 p) {
    json* e = Find(name);
    if (!e) return;
    // 1.23456 is stored as 1.235.
    json position = {Round3(p.x), Round3(p.y)};
    if (e->contains("position") && (*e)["position"].size() > 2) position.push_back((*e)["position"][2]);  // keeps its depth
    (*e)["position"] = position;
}

// ---------------------------------------------------------------- settings

float EditorDocument::InkBudget() const {
    const json* reader = Root("Reader");
    const json* input = reader ? ElementFactory::Component(*reader, "InputReader") : nullptr;
    // 0 stands for no reader, no InputReader or no stored length alike.
    return input ? input->value("maxDrawingLength", 0.0f) : 0.0f;
}

void EditorDocument::SetInkBudget(float units) {
    json* reader = Root("Reader");
    if (json* input = reader ? ElementFactory::Component(*reader, "InputReader") : nullptr)
        (*input)["maxDrawingLength"] = Round3(units);
}

const json* EditorDocument::Judge() const {
    const json* managers = Root("Managers");
    return managers ? ElementFactory::Component(*managers, "LevelCompletionSuccessManager") : nullptr;
}

json* EditorDocument::Judge() { return const_cast<json*>(static_cast<const EditorDocument&>(*this).Judge()); }

namespace {
const char* StarField(int n) {
    // Any n other than 1 or 2 lands on the third star.
    return n == 1 ? "firstStarPercentage" : n == 2 ? "secondStarPercentage" : "thirdStarPercentage";
}
}  // namespace

int EditorDocument::StarPercentage(int n) const {
    const json* judge = Judge();
    return judge ? judge->value(StarField(n), 0) : 0;
}

void EditorDocument::SetStarPercentage(int n, int percent) {
    // A request for 0 is stored as 1 and one for 120 as 100, so a 0 from StarPercentage can only
    // mean that nothing was set here.
    if (json* judge = Judge()) (*judge)[StarField(n)] = std::clamp(percent, 1, 100);
}

// Adds a missing children array but never the canvas itself; null tells the caller that there is
// no "LevelCanvas".
json* EditorDocument::HudChildren() {
    json* hud = Root("LevelCanvas");
    if (!hud) return nullptr;
    if (!hud->contains("children")) (*hud)["children"] = json::array();
    return &(*hud)["children"];
}

bool EditorDocument::Gravity() const {
    const json* hud = Root("LevelCanvas");
    if (!hud || !hud->contains("children")) return false;
    for (const json& c : (*hud)["children"])
        if (c.value("template", "") == "GravityButton") return true;
    return false;
}

void EditorDocument::SetGravity(bool on) {
    json* children = HudChildren();
    // The comparison keeps a repeated "on" from adding a second button.
    if (!children || Gravity() == on) return;
    if (on) {
        children->push_back({{"template", "GravityButton"}});
        return;
    }
    for (auto it = children->begin(); it != children->end(); ++it)
        if (it->value("template", "") == "GravityButton") {
            // The iterator is dead after the erase, hence the return.
            children->erase(it);
            return;
        }
}

void EditorDocument::Settle() {
    // The set drops duplicates and sorts, so the saved list depends on neither the number of cups
    // nor their order: Water, Lava, Water gives Lava, Water.
    std::set<std::string> liquids;
    for (const std::string& name : ElementNames())
        if (const json* e = Find(name); e && ElementFactory::KindOf(*e) == "cup") liquids.insert(ElementFactory::Liquid(*e));
    // A level without cups still gets one liquid to watch.
    if (liquids.empty()) liquids.insert("Water");
    json* stability = Root("Stability");
    if (json* manager = stability ? ElementFactory::Component(*stability, "BallManager") : nullptr)
        (*manager)["liquidTypes"] = json(std::vector<std::string>(liquids.begin(), liquids.end()));
}

}  // namespace VornGames::Editor
