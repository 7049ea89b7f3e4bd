/*
 * Works out where an element's handles lie, finds the one under a finger and builds the scene
 * objects that show them. Objects draws exactly what For returns, so a caller that passes For's
 * list to At tests the same points that are seen. Nothing is cached: after a change to the element
 * the list has to be made again.
 */
#include "game/editor/EditorHandles.h"

#include "game/editor/ElementFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

const char* ColorOf(const std::string& id) {
    if (id == "rotate" || id == "exitRotate") return "#FFB74D";
    return "#4FC3F7";
}

}  // namespace

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
engine::Vec2 EditorHandles::Rotate(engine::Vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

engine::Vec2 EditorHandles::PositionOf(const json& object) {
    if (!object.contains("position")) return {};
    return {object["position"].at(0).get<float>(), object["position"].at(1).get<float>()};
}

std::vector<EditorHandle> EditorHandles::For(const json& element) {
    std::vector<EditorHandle> out;
    const engine::Vec2 p = PositionOf(element);
    const float angle = ElementFactory::Rotation(element);
    const float h = ElementFactory::Height(element);
    if (ElementFactory::HasLength(element)) {
        const float length = ElementFactory::Length(element);
        // The middle of the element's right end, turned with it: length 4 at (1, 2) with angle 90
        // puts it at (1, 4).
        out.push_back({"length", p + Rotate({length * 0.5f, 0.0f}, angle)});
    }
    // Half a unit beyond the top edge, but at least 0.7 from the centre so that it stays clear of
    // flat elements: height 0.2 gives 0.7, height 1 gives 1.0.
    if (ElementFactory::Rotates(element)) out.push_back({"rotate", p + Rotate({0.0f, std::max(0.7f, h * 0.5f + 0.5f)}, angle)});
    // The upper right corner, with no turn applied.
    if (ElementFactory::HasArea(element)) out.push_back({"area", p + engine::Vec2{ElementFactory::Length(element) * 0.5f, h * 0.5f}});
    if (ElementFactory::KindOf(element) == "teleporter") {
        json copy = element;
        if (const json* exit = ElementFactory::Exit(copy)) {
            // The exit's position is an offset from the teleporter, added unturned: (2, 1) and (3,
            // 0) give (5, 1).
            const engine::Vec2 e = p + PositionOf(*exit);
            out.push_back({"exit", e});
            out.push_back({"exitRotate", e + Rotate({-0.9f, 0.0f}, ElementFactory::Rotation(*exit))});
        }
    }
    return out;
}

const EditorHandle* EditorHandles::At(const std::vector<EditorHandle>& handles, engine::Vec2 w) {
    const EditorHandle* best = nullptr;
    // Starting at the grab radius rules out anything farther away. The comparison below includes
    // equality, so of two handles at the same distance the later one wins.
    float bestDistance = kGrabRadius;
    for (const EditorHandle& handle : handles) {
        const float d = std::hypot(handle.position.x - w.x, handle.position.y - w.y);
        if (d <= bestDistance) {
            best = &handle;
            bestDistance = d;
        }
    }
    // Points into the caller's vector, so it is good only as long as that vector is unchanged.
    return best;
}

json EditorHandles::Objects(const json& element) {
    json out = json::array();
    const engine::Vec2 p = PositionOf(element);
    out.push_back({{"name", "EditorSelection"},
                   {"position", {p.x, p.y, -3}},
                   {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "Circle"}, {"size", {0.3, 0.3}},
                                                {"color", "#FFFFFFCC"}, {"sortingOrder", 30}}})}});
    for (const EditorHandle& handle : For(element)) {
        out.push_back({{"name", "EditorHandle_" + handle.id},
                       {"position", {handle.position.x, handle.position.y, -3}},
                       {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "Circle"}, {"size", {0.45, 0.45}},
                                                    {"color", ColorOf(handle.id)}, {"sortingOrder", 31}}})}});
    }
    return out;
}

}  // namespace VornGames::Editor
