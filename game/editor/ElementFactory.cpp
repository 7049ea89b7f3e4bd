/*
 * Builds level elements as scene JSON and edits them in place. Build goes through Built, which
 * picks the JSON for the entry's kind, and then sets the position; the Set functions later rewrite
 * the same fields. The kind itself is not stored in the JSON, so KindOf infers it from the
 * components, children, template and layer, and Rotates, HasLength, HasArea and Liquid depend on
 * its answer. A change to what a builder writes therefore has to be matched in KindOf and the
 * readers.
 */
#include "game/editor/ElementFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

constexpr float kHopperWidth = 1.3f;   // inside, three balls abreast
// Centre-to-centre spacing of the balls, across and up; three abreast take 1.26 of the 1.3 inside.
constexpr float kBallPitch = 0.42f;
constexpr float kWallThickness = 0.15f;
constexpr const char* kWallColor = "#5B6B7F";

// Kept as a double with three decimals, so the file reads 1.1, not 1.100000023841858.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The collider goes in first and the sprite second; HopperChildren reaches the sprite as
// components[1], so this order must stay.
json Box(const std::string& name, float w, float h, const char* color, const char* shape = "Box") {
    json sprite = {{"type", "SpriteRenderer"}, {"shape", shape}, {"size", {Round3(w), Round3(h)}}, {"color", color}};
    if (std::string_view(shape) == "RoundedBox") sprite["cornerRadius"] = 0.5;
    return {{"name", name},
            {"layer", "Obstacle"},
            {"components", json::array({{{"type", "BoxCollider2D"}, {"size", {Round3(w), Round3(h)}}}, sprite})}};
}

// Liquid strips this Ball suffix to get the liquid back and Balls counts by it, so the three must
// agree.
std::string BallTemplate(const std::string& liquid) { return liquid + "Ball"; }

// The hopper's objects around its floor's centre: the top of the pin's bar is y 0.
json HopperChildren(int balls, const std::string& liquid) {
    // Rounds up to whole rows of three. Ten balls give 4 rows and a height of 0.42 * 4 + 0.3 =
    // 1.98; up to nine balls the 1.8 minimum decides, as 3 rows need just 1.56.
    const int rows = (balls + 2) / 3;
    const float h = std::max(1.8f, kBallPitch * static_cast<float>(rows) + 0.3f);
    const float half = kHopperWidth * 0.5f;
    json children = json::array();
    json left = Box("WallLeft", kWallThickness, h, kWallColor);
    left["position"] = {Round3(-half - kWallThickness * 0.5f), Round3(h * 0.5f)};
    // The right wall starts 0.2 up: the pin's bar slides out under it.
    json right = Box("WallRight", kWallThickness, h - 0.2f, kWallColor);
    right["position"] = {Round3(half + kWallThickness * 0.5f), Round3(0.2f + (h - 0.2f) * 0.5f)};
    children.push_back(left);
    children.push_back(right);
    // The pin sits at x 0.65 + 0.45 = 1.1 and the 1.85 long bar reaches left from it to -0.75,
    // past both inner wall faces at -0.65 and 0.65, so it closes the floor. The pin's y of -0.1
    // puts the top of the 0.2 thick bar at 0. As the pin's child, the bar moves along with it.
    const float barLength = kHopperWidth + 0.55f;
    json bar = Box("Bar", barLength, 0.2f, "#C9A46A", "RoundedBox");
    bar["position"] = {Round3(-barLength * 0.5f), 0};
    bar["components"][1]["sortingOrder"] = 2;
    json pin = {{"name", "Pin"},
                {"layer", "Draggable"},
                {"position", {Round3(half + 0.45f), -0.1}},
                {"components", json::array({{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.4}},
                                            {{"type", "SpriteRenderer"}, {"shape", "Circle"}, {"size", {0.5, 0.5}},
                                             {"color", "#F2C14E"}, {"sortingOrder", 3}},
                                            {{"type", "BoltHandler"}, {"maxXPosClamp", 0.4}}})},
                {"children", json::array({bar})}};
    children.push_back(pin);
    // i % 3 - 1 gives the columns -1, 0 and 1, and i / 3 the row from the floor up: the fifth ball
    // (i = 4) lands at x 0, y 0.21 + 0.42 = 0.63.
    for (int i = 0; i < balls; ++i) {
        const float x = kBallPitch * static_cast<float>(i % 3 - 1);
        const float y = 0.21f + kBallPitch * static_cast<float>(i / 3);
        children.push_back({{"template", BallTemplate(liquid)},
                            {"name", fmt::format("{}{}", liquid, i + 1)},
                            {"position", {Round3(x), Round3(y)}}});
    }
    return children;
}

// The component refers to its mouth and exit by full path with the element's name baked in, so a
// teleporter that is renamed or moved out of Level needs both paths rewritten.
json Teleporter(const std::string& name) {
    const std::string base = "Level/" + name;
    json mouth = {{"name", "Mouth"},
                  {"layer", "Obstacle"},
                  {"components", json::array({{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.6}},
                                              {{"type", "SpriteRenderer"}, {"shape", "Circle"}, {"size", {1.2, 1.2}},
                                               {"color", "#7E57C2"}, {"sortingOrder", 0}},
                                              {{"type", "Teleporter2D"}, {"haulingSphereCollider", base + "/Mouth"},
                                               {"haulingDuration", 0.25}, {"delayTimeDurationToSpawn", 0.1},
                                               {"teleportEndTf", base + "/Exit"}, {"forceMagnitude", 2}}})}};
    // The exit launches along its negative x axis: turned 90 degrees it shoots down.
    json exit = {{"name", "Exit"},
                 {"position", {2.5, 0}},
                 {"rotation", 90},
                 {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "Circle"}, {"size", {0.8, 0.8}},
                                              {"color", "#B084F5"}, {"sortingOrder", 0}}})}};
    return {{"name", name}, {"children", json::array({mouth, exit})}};
}

json Wood(const std::string& name, float length) {
    json wood = {{"name", name}, {"layer", "Obstacle"}, {"components", json::array()}};
    // The 0 is a placeholder: SetLength reads the 0.15 back as the thickness, then fills in the
    // length and the mesh. The collider and the empty MeshFilter must both be there before that
    // call.
    wood["components"].push_back({{"type", "BoxCollider2D"}, {"size", {0, 0.15}}});
    wood["components"].push_back({{"type", "MeshFilter"}, {"mesh", json::object()}});
    wood["components"].push_back({{"type", "MeshRenderer"}, {"material", "Dissolve"}, {"color", "#A0683A"}, {"sortingOrder", 1}});
    wood["components"].push_back({{"type", "Wood2D"}, {"burnOutTime", 0.4}});
    ElementFactory::SetLength(wood, length);
    return wood;
}

json Turning(const std::string& name, float length, bool rocks) {
    json bar = Box(name, length, 0.2f, rocks ? "#8FD3FF" : "#FF9F43", "RoundedBox");
    const json body = {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}};
    bar["components"].insert(bar["components"].begin(), body);
    bar["components"].push_back({{"type", "RotatingObstacle"},
                                 {"endValue", {0, 0, 0}},
                                 {"duration", rocks ? 2.5 : 4.0},
                                 {"loopType", rocks ? "Yoyo" : "Restart"},
                                 {"ease", rocks ? "InOutSine" : "Linear"}});
    // Has to follow the adding of RotatingObstacle: SetRotation looks that component up to choose
    // between rocking and whole turns, and to replace the zero endValue. The seesaw gets 25 to
    // -25, the bar 0 to -360.
    ElementFactory::SetRotation(bar, rocks ? 25.0f : 0.0f);
    return bar;
}

json Built(const TrayEntry& e, const std::string& name) {
    if (e.kind == "hopper") return {{"name", name}, {"children", HopperChildren(e.balls, e.liquid)}};
    if (e.kind == "cup") {
        json cup = {{"template", "Cup"}, {"name", name}, {"scale", {1.4, 1.4}}};
        ElementFactory::SetCupLiquid(cup, e.liquid);
        return cup;
    }
    if (e.kind == "wall") return Box(name, e.length, kWallThickness, kWallColor);
    if (e.kind == "noDraw") {
        json area = {{"name", name},
                     {"layer", "Block Raycast"},
                     {"components", json::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {1, 1}}},
                                                 {{"type", "SpriteRenderer"}, {"shape", "Hatch"}, {"size", {1, 1}},
                                                  {"color", "#FFFFFF33"}, {"sortingOrder", -1}}})}};
        ElementFactory::SetArea(area, e.width, e.height);
        return area;
    }
    if (e.kind == "teleporter") return Teleporter(name);
    if (e.kind == "bouncer") {
        json b = Box(name, e.length, 0.2f, "#FF5FA2", "RoundedBox");
        b["components"].push_back({{"type", "Bouncer"}, {"forceMagnitude", 12}});
        return b;
    }
    if (e.kind == "bar") return Turning(name, e.length, false);
    if (e.kind == "seesaw") return Turning(name, e.length, true);
    if (e.kind == "wood") return Wood(name, e.length);
    json object = e.object;
    object["name"] = name;
    return object;
}

bool HasChild(const json& element, std::string_view name) {
    if (!element.contains("children")) return false;
    for (const json& c : element["children"])
        if (c.value("name", "") == name) return true;
    return false;
}

}  // namespace

json ElementFactory::Build(const TrayEntry& entry, const std::string& name) {
    json element = Built(entry, name);
    // Set last, so a position carried in by an object entry's own scene object does not survive.
    element["position"] = {0, 0};
    return element;
}

std::string ElementFactory::BaseName(const TrayEntry& entry) {
    if (entry.kind == "object") return entry.name;
    if (entry.kind == "noDraw") return "NoDraw";
    std::string base = entry.kind;
    base[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[0])));
    return base;
}

// Looks at the object's own components, not those of its children. The pointer goes into the
// components array, so adding or removing components can leave it dangling.
const json* ElementFactory::Component(const json& object, std::string_view type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

json* ElementFactory::Component(json& object, std::string_view type) {
    // The cast to const picks the other overload; without it this would call itself forever.
    // Dropping const again is sound because the object came in non-const.
    return const_cast<json*>(Component(static_cast<const json&>(object), type));
}

// The order of the tests matters. A bar, seesaw or bouncer is also a box with a sprite on the
// Obstacle layer, so testing for a wall earlier would swallow them. Yoyo alone tells a seesaw from
// a bar, and whatever matches nothing counts as an object.
std::string ElementFactory::KindOf(const json& element) {
    if (element.value("template", "") == "Cup" || Component(element, "BallCollector")) return "cup";
    if (HasChild(element, "Pin") && HasChild(element, "WallLeft")) return "hopper";
    if (HasChild(element, "Mouth") && HasChild(element, "Exit")) return "teleporter";
    if (const json* turn = Component(element, "RotatingObstacle"))
        return turn->value("loopType", "Restart") == "Yoyo" ? "seesaw" : "bar";
    if (Component(element, "Wood2D")) return "wood";
    if (Component(element, "Bouncer")) return "bouncer";
    if (element.value("layer", "") == "Block Raycast" && Component(element, "BoxCollider2D")) return "noDraw";
    if (element.value("layer", "") == "Obstacle" && Component(element, "BoxCollider2D") && Component(element, "SpriteRenderer"))
        return "wall";
    return "object";
}

bool ElementFactory::Rotates(const json& element) {
    const std::string kind = KindOf(element);
    return kind == "wall" || kind == "bouncer" || kind == "bar" || kind == "seesaw" || kind == "wood" || kind == "object";
}

bool ElementFactory::HasLength(const json& element) {
    const std::string kind = KindOf(element);
    return kind == "wall" || kind == "bouncer" || kind == "bar" || kind == "seesaw" || kind == "wood";
}

bool ElementFactory::HasArea(const json& element) { return KindOf(element) == "noDraw"; }

float ElementFactory::Length(const json& element) {
    const json* box = Component(element, "BoxCollider2D");
    return box && box->contains("size") ? (*box)["size"][0].get<float>() : 0.0f;
}

float ElementFactory::Height(const json& element) {
    const json* box = Component(element, "BoxCollider2D");
    return box && box->contains("size") ? (*box)["size"][1].get<float>() : 0.0f;
}

// One size goes to both collider and sprite, so what is seen matches what is hit. A component the
// element lacks is skipped, which is how wood, having no sprite, passes through.
void ElementFactory::SetArea(json& element, float width, float height) {
    const json size = {Round3(width), Round3(height)};
    if (json* box = Component(element, "BoxCollider2D")) (*box)["size"] = size;
    if (json* sprite = Component(element, "SpriteRenderer")) (*sprite)["size"] = size;
}

void ElementFactory::SetLength(json& element, float length) {
    length = Round3(std::clamp(length, kMinLength, kMaxLength));
    const float h = Height(element);
    SetArea(element, length, h);
    // Wood is drawn from a mesh, which has to be rebuilt for each length: a quad centred on the
    // origin, its corners listed counter-clockwise from the bottom left and split into two
    // triangles. Length 2 at thickness 0.15 puts the corners at x -1 and 1, y -0.075 and 0.075.
    if (json* mesh = Component(element, "MeshFilter")) {
        const float x = length * 0.5f;
        const float y = h * 0.5f;
        (*mesh)["mesh"] = {{"vertices", {{Round3(-x), Round3(-y), 0}, {Round3(x), Round3(-y), 0}, {Round3(x), Round3(y), 0}, {Round3(-x), Round3(y), 0}}},
                           {"uv", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                           {"triangles", {0, 1, 2, 0, 2, 3}}};
    }
}

float ElementFactory::Rotation(const json& element) { return element.value("rotation", 0.0f); }

void ElementFactory::SetRotation(json& element, float degrees) {
    json* turn = Component(element, "RotatingObstacle");
    if (turn && (*turn).value("loopType", "Restart") == "Yoyo") {
        // A rocking turn starts from the angle as read (0..360): it stays in (0, 90).
        const float a = std::clamp(std::fabs(std::remainder(degrees, 180.0f)), 5.0f, 85.0f);
        // remainder measures from the nearest half turn and fabs drops the sign: 200 becomes 20,
        // 170 becomes -10 and then 10, while 0 is raised to 5 and 90 lowered to 85. The end is the
        // mirrored angle, so the rocking is even on both sides.
        element["rotation"] = Round3(a);
        (*turn)["endValue"] = {0, 0, Round3(-a)};
        return;
    }
    // fmod keeps the sign, so a negative result is lifted by a whole turn: -90 becomes 270, and a
    // bar then ends at 270 - 360 = -90.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    d = Round3(d);
    // Rotation reads a missing key as 0, so an unturned element carries none.
    if (d == 0.0f) element.erase("rotation");
    else element["rotation"] = d;
    if (turn) (*turn)["endValue"] = {0, 0, Round3(d - 360.0f)};  // a whole turn, clockwise
}

int ElementFactory::Balls(const json& hopper) {
    int n = 0;
    if (hopper.contains("children"))
        for (const json& c : hopper["children"])
            if (c.value("template", "").ends_with("Ball")) ++n;
    return n;
}

std::string ElementFactory::Liquid(const json& element) {
    if (KindOf(element) == "cup") {
        if (const json* collector = Component(element, "BallCollector")) return collector->value("LiquidTypeAccept", "Water");
        if (element.contains("overrides")) {
            const json& o = element["overrides"];
            if (o.contains("") && o[""].contains("BallCollector")) return o[""]["BallCollector"].value("LiquidTypeAccept", "Water");
        }
        return "Water";
    }
    // The first ball decides for the whole hopper: LavaBall loses its last four letters and gives
    // Lava. Without balls the answer is Water.
    if (element.contains("children"))
        for (const json& c : element["children"]) {
            const std::string t = c.value("template", "");
            if (t.ends_with("Ball")) return t.substr(0, t.size() - 4);
        }
    return "Water";
}

// Replaces the whole child list, because the wall height follows the ball count. The hopper's own
// name and position stay, but changes made to its children by hand are lost.
void ElementFactory::SetHopper(json& hopper, int balls, const std::string& liquid) {
    hopper["children"] = HopperChildren(std::clamp(balls, 1, kMaxBalls), liquid);
}

void ElementFactory::SetCupLiquid(json& cup, const std::string& liquid) {
    if (json* collector = Component(cup, "BallCollector")) {
        (*collector)["LiquidTypeAccept"] = liquid;
        return;
    }
    // Liquid answers Water when a template cup has no override, so Water is stored by leaving it
    // out.
    if (liquid == "Water") {
        cup.erase("overrides");
        return;
    }
    cup["overrides"] = {{"", {{"BallCollector", {{"LiquidTypeAccept", liquid}}}}}};
}

// The pointer goes into the children array, so use it before that array changes; it is null when
// there is no such child.
json* ElementFactory::Exit(json& teleporter) {
    if (!teleporter.contains("children")) return nullptr;
    for (json& c : teleporter["children"])
        if (c.value("name", "") == "Exit") return &c;
    return nullptr;
}

}  // namespace VornGames::Editor
