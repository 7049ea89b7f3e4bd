/*
 * Turns the pointer's state in each frame into edits of the level, as long as the session is in
 * edit mode. Press decides what a new press is about and stores it in the session's drag; DragTo
 * and Release then act on that kind. Moves and handle drags start again from the session's level
 * each frame and only preview the result, so a change is kept by the commit in Release. Buttons
 * act on release, through Click. ElementAt and MeasureElement look at the scene as built, which is
 * how a point on the screen finds its way back to a named element.
 */
#include "game/editor/LevelEditor.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/editor/EditorDocument.h"
#include "game/editor/EditorHandles.h"
#include "game/editor/EditorSession.h"
#include "game/editor/ElementFactory.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;
using Kind = EditorDrag::Kind;

constexpr float kTrayTop = 160.0f;  // logical pixels: above this a drag from the tray is on the level
constexpr float kMoveSlop = 0.1f;   // world units a finger may wander and still tap

// The angle of v counted from the positive x axis, in the range -180 to 180: {0, 1} gives 90.
float Degrees(engine::Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>; }

// A tray button's id is "tray:" and its index, so "tray:3" is the fourth entry. Other ids, and an
// index past the end, give null, which callers use to tell tray buttons from the rest.
const TrayEntry* TrayEntryOf(const EditorSession& s, const std::string& id) {
    if (!id.starts_with("tray:")) return nullptr;
    const std::size_t i = std::stoul(id.substr(5));
    return i < s.Tray().Entries().size() ? &s.Tray().Entries()[i] : nullptr;
}

// The child of "Level" that `object` belongs to.
const engine::GameObject* ElementObject(const engine::GameObject* object) {
    // Climbs until the parent is a root object named "Level". An object of that name deeper in the
    // tree does not count, and an object outside the level ends at a root and gives null.
    while (object) {
        const engine::Transform* parent = object->GetTransform().GetParent();
        if (!parent) return nullptr;
        const engine::GameObject& up = parent->GetGameObject();
        if (up.GetName() == "Level" && !up.GetTransform().GetParent()) return object;
        object = &up;
    }
    return nullptr;
}

// Grows min and max over the object and its whole subtree. While `any` is false the two hold
// nothing useful, so the first box replaces them instead of being merged; callers must start with
// `any` false and test it afterwards.
void Encapsulate(const engine::GameObject& object, bool& any, engine::Vec2& min, engine::Vec2& max) {
    auto add = [&](engine::Vec2 lo, engine::Vec2 hi) {
        min = any ? engine::Vec2{std::min(min.x, lo.x), std::min(min.y, lo.y)} : lo;
        max = any ? engine::Vec2{std::max(max.x, hi.x), std::max(max.y, hi.y)} : hi;
        any = true;
    };
    bool collider = false;
    for (const auto& c : object.Components())
        if (const auto* col = dynamic_cast<const engine::Collider2D*>(c.get())) {
            const engine::Bounds2D b = col->GetBounds();
            add(b.min, b.max);
            collider = true;
        }
    // The sprite counts only on an object with no collider of its own, so art larger than the
    // solid shape does not widen the box. Children are visited in either case.
    if (!collider)
        if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
            const engine::Vec3 p = object.GetTransform().GetPosition();
            const engine::Vec2 half{sprite->GetSize().x * 0.5f, sprite->GetSize().y * 0.5f};
            add({p.x - half.x, p.y - half.y}, {p.x + half.x, p.y + half.y});
        }
    for (const engine::Transform* child : object.GetTransform().Children()) Encapsulate(child->GetGameObject(), any, min, max);
}

}  // namespace

std::string LevelEditor::ElementAt(engine::Vec2 world) const {
    engine::Engine& engine = GetEngine();
    const EditorSession* s = EditorSession::Of(engine);
    if (!s) return {};
    const EditorDocument doc(s->Working());
    std::vector<engine::RaycastHit2D> hits;
    engine::Physics2D::Of(engine).OverlapPointAll(world, hits, engine::kAllLayers);
    // A hit counts only if its element is also in the working document, so a collider that belongs
    // to no element is passed over and the next hit is tried.
    for (const engine::RaycastHit2D& hit : hits) {
        const engine::Collider2D* collider = hit.collider.Get();
        const engine::GameObject* element = collider ? ElementObject(&collider->GetGameObject()) : nullptr;
        if (element && doc.Find(element->GetName())) return element->GetName();
    }
    // Pieces without a collider (a teleporter's exit ring) are taken near their middle.
    std::string nearest;
    // Both the reach in world units and the distance to beat: a middle must be closer than 0.5,
    // and each closer one lowers the limit for the rest.
    float best = 0.5f;
    for (const std::string& name : doc.ElementNames()) {
        const engine::Vec2 p = doc.Position(name);
        if (const float d = std::hypot(p.x - world.x, p.y - world.y); d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}

bool LevelEditor::MeasureElement(const std::string& element, engine::Vec2& min, engine::Vec2& max) const {
    const engine::GameObject* object = GetEngine().Find("Level/" + element);
    if (!object) return false;
    bool any = false;
    Encapsulate(*object, any, min, max);
    if (!any) return false;
    const engine::Vec3 p = object->GetTransform().GetPosition();
    // Made relative to the element's position, so the box stays usable while the element is
    // dragged. An element at x 3 that spans 2 to 5 gives -1 to 2.
    min = {min.x - p.x, min.y - p.y};
    max = {max.x - p.x, max.y - p.y};
    return true;
}

void LevelEditor::Update() {
    EditorSession* s = EditorSession::Of(GetEngine());
    if (!s || s->Mode() != EditorMode::Edit) return;
    const engine::Input& input = engine::Input::Of(GetEngine());
    const engine::Vec2 screen{input.MousePosition().x, input.MousePosition().y};
    // The frame of the press runs Press alone, and dragging starts with the next one. Release is
    // tested separately, so a press and release within one frame still counts as a tap.
    if (input.GetMouseButtonDown(0)) Press(*s, screen);
    else if (input.GetMouseButton(0)) DragTo(*s, screen);
    if (input.GetMouseButtonUp(0)) Release(*s, screen);
}

// Looks for a target in a fixed order: buttons, then the handles of the selected element, then
// elements. Buttons therefore win over a piece beneath them, and a handle can be grabbed even
// where it lies over another element.
void LevelEditor::Press(EditorSession& s, engine::Vec2 screen) {
    EditorDrag& drag = s.Drag();
    drag = {};
    drag.fingerStart = EditorLayout::ToWorld(screen);
    const std::vector<EditorButton> buttons = EditorLayout::Buttons(s.Screen());
    if (const EditorButton* b = EditorLayout::At(buttons, screen)) {
        const TrayEntry* entry = TrayEntryOf(s, b->id);
        // A "gravity" entry is handled as a plain button and acts when tapped; other tray entries
        // can be dragged out onto the level.
        drag.kind = entry && entry->kind != "gravity" ? Kind::Place : Kind::Button;
        drag.button = b->id;
        return;
    }
    const EditorDocument doc(s.Working());
    if (const json* selected = doc.Find(s.Selected())) {
        const std::vector<EditorHandle> handles = EditorHandles::For(*selected);
        if (const EditorHandle* h = EditorHandles::At(handles, drag.fingerStart)) {
            drag.kind = Kind::Handle;
            drag.button = h->id;
            drag.element = s.Selected();
            drag.elementStart = doc.Position(s.Selected());
            return;
        }
    }
    const std::string element = ElementAt(drag.fingerStart);
    // Runs for an empty name too, so a press on empty space clears the selection and leaves the
    // drag kind at None.
    s.Select(element);
    if (element.empty()) return;
    drag.kind = Kind::Move;
    drag.element = element;
    drag.elementStart = doc.Position(element);
    drag.measured = MeasureElement(element, drag.boundsMin, drag.boundsMax);
}

void LevelEditor::DragTo(EditorSession& s, engine::Vec2 screen) {
    EditorDrag& drag = s.Drag();
    const engine::Vec2 w = EditorLayout::ToWorld(screen);
    // Stays set once the slop is passed, so a finger that returns to its starting point is still
    // dragging and not tapping.
    if (std::hypot(w.x - drag.fingerStart.x, w.y - drag.fingerStart.y) > kMoveSlop) drag.moved = true;
    if (!drag.moved) return;
    // An empty element name means the piece has not been created yet. This block runs once per
    // drag, on the first frame the finger is clear of the tray; later frames take the move path
    // below.
    if (drag.kind == Kind::Place && drag.element.empty()) {
        if (screen.y < kTrayTop) return;  // still over the tray
        const TrayEntry* entry = TrayEntryOf(s, drag.button);
        if (!entry) return;
        EditorDocument doc(s.Level());
        drag.element = doc.UniqueName(ElementFactory::BaseName(*entry));
        drag.label = fmt::format("place {}", drag.element);
        doc.Add(ElementFactory::Build(*entry, drag.element));
        doc.SetPosition(drag.element, s.Snapped(w));
        // Both starts are set to the finger's position, so the offset in later frames is zero here
        // and the piece stays under the finger.
        drag.elementStart = w;
        drag.fingerStart = w;
        s.Select(drag.element);
        s.Preview(doc.Json());
        return;
    }
    if (drag.kind == Kind::Place || drag.kind == Kind::Move) {
        // A piece from the tray has no objects in the scene until its first preview is built, so
        // it is measured on a later frame. Until that succeeds the position is not held inside the
        // frame.
        if (!drag.measured) drag.measured = MeasureElement(drag.element, drag.boundsMin, drag.boundsMax);
        // Snaps the total offset from the start and not the step of one frame, so rounding does
        // not add up, and the piece keeps its distance from the finger. An element at {1, 2}
        // grabbed at {1.1, 2} and dragged to {2.1, 2.5} wants {2, 2.5} before snapping.
        engine::Vec2 want = s.Snapped(drag.elementStart + (w - drag.fingerStart));
        // The frame wins over the grid: a piece pushed against it sits at its edge.
        if (drag.measured) want = EditorSession::KeptInside(want, drag.boundsMin, drag.boundsMax);
        EditorDocument doc(s.Level());
        // A piece being placed exists only in the previewed document, since nothing has been
        // committed yet; the session's level would not contain it.
        if (drag.kind == Kind::Place) doc = EditorDocument(s.Working());
        doc.SetPosition(drag.element, want);
        if (drag.kind == Kind::Move) drag.label = fmt::format("move {}", drag.element);
        s.Preview(doc.Json());
        return;
    }
    if (drag.kind == Kind::Handle) DragHandle(s, w);
}

void LevelEditor::DragHandle(EditorSession& s, engine::Vec2 w) {
    EditorDrag& drag = s.Drag();
    // Each frame changes the session's level afresh, so one drag leaves one change however many
    // frames it lasts.
    json level = s.Level();
    EditorDocument doc(level);
    json* e = doc.Find(drag.element);
    if (!e) return;
    const engine::Vec2 p = drag.elementStart;
    const engine::Vec2 d = w - p;
    if (drag.button == "rotate") {
        // A finger straight above the element has the angle 90 and gives rotation 0, so the
        // element's upper side turns to follow the finger.
        ElementFactory::SetRotation(*e, s.SnappedAngle(Degrees(d) - 90.0f));
        drag.label = fmt::format("turn {}", drag.element);
    } else if (drag.button == "length") {
        // Only the part of the drag along the element's own axis counts, and it is doubled because
        // the finger marks one end while the middle stays put. At rotation 0, a finger 1.5 to the
        // right and 0.3 up asks for length 3.
        const engine::Vec2 axis = EditorHandles::Rotate({1.0f, 0.0f}, ElementFactory::Rotation(*e));
        ElementFactory::SetLength(*e, s.SnappedLength(2.0f * std::fabs(d.x * axis.x + d.y * axis.y)));
        drag.label = fmt::format("stretch {}", drag.element);
    } else if (drag.button == "area") {
        ElementFactory::SetArea(*e, s.SnappedLength(2.0f * std::fabs(d.x)), s.SnappedLength(2.0f * std::fabs(d.y)));
        drag.label = fmt::format("size {}", drag.element);
    } else if (json* exit = ElementFactory::Exit(*e)) {
        // The exit's position is stored relative to its element, so the element's position is
        // added to get a point in the world.
        const engine::Vec2 exitAt = p + EditorHandles::PositionOf(*exit);
        if (drag.button == "exit") {
            // Keeps a box of 0.4 on each side of the exit inside the frame, and then turns the
            // result back into an offset: an element at {2, 1} and an exit kept at {5, 3} store
            // {3, 2}.
            const engine::Vec2 kept = EditorSession::KeptInside(s.Snapped(w), {-0.4f, -0.4f}, {0.4f, 0.4f});
            (*exit)["position"] = {kept.x - p.x, kept.y - p.y};
            drag.label = fmt::format("move the exit of {}", drag.element);
        } else {
            // Measured from the exit itself and not from the element. A finger straight to the
            // left of the exit has the angle 180 and gives rotation 0.
            ElementFactory::SetRotation(*exit, s.SnappedAngle(Degrees(w - exitAt) - 180.0f));
            drag.label = fmt::format("aim the exit of {}", drag.element);
        }
    }
    s.Preview(doc.Json());
}

void LevelEditor::Release(EditorSession& s, engine::Vec2 screen) {
    // Takes a copy and clears the session's drag first, so each way out of the switch leaves no
    // drag behind.
    const EditorDrag drag = s.Drag();
    s.Drag() = {};
    const std::vector<EditorButton> buttons = EditorLayout::Buttons(s.Screen());
    const EditorButton* over = EditorLayout::At(buttons, screen);
    const bool onBin = over && over->id == "bin";
    switch (drag.kind) {
        case Kind::None:
            return;
        case Kind::Button:
            // The finger must come up on the button it went down on; sliding off cancels the
            // press.
            if (over && over->id == drag.button) Click(s, drag.button);
            return;
        case Kind::Place:
            // Still empty when the finger never dragged clear of the tray, so there is no preview
            // to commit or undo.
            if (drag.element.empty()) {
                // A tap on a tray button places the element in the middle of the frame.
                if (over && over->id == drag.button)
                    if (const TrayEntry* entry = TrayEntryOf(s, drag.button)) s.Place(*entry, {0.0f, 0.0f});
                return;
            }
            // The new piece was never part of the session's level, so previewing that level again
            // is enough to remove it. The selection is cleared because it names a piece that is
            // gone.
            if (onBin) {
                s.Select("");
                s.Preview(s.Level());
                s.SetStatus("PUT BACK");
                return;
            }
            s.Commit(drag.label);
            return;
        case Kind::Move:
            if (onBin) {
                // Drops the previewed move before the element is deleted.
                s.Preview(s.Level());
                s.Delete(drag.element);
                return;
            }
            // Without movement the press was a tap, which has already selected the element in
            // Press, so there is nothing to commit.
            if (drag.moved) s.Commit(drag.label);
            return;
        case Kind::Handle:
            s.Commit(drag.label);
            return;
    }
}

void LevelEditor::Click(EditorSession& s, const std::string& id) {
    // A copy, so it keeps naming the same element when an action below changes the selection.
    const std::string selected = s.Selected();
    const EditorDocument doc(s.Level());
    if (id == "play") s.Play();
    else if (id == "undo") s.Undo();
    else if (id == "redo") s.Redo();
    else if (id == "snap") s.ToggleSnap();
    else if (id == "level" || id == "done") s.ToggleLevelPanel();
    else if (id == "save") {
        const SaveResult result = s.Save(s.Name());
        std::vector<std::string> lines;
        for (const LevelProblem& p : result.problems) lines.push_back(p.text);
        s.SetStatus(result.message, std::move(lines));
        s.ShowEdit();
    } else if (id == "mine") {
        std::string why;
        if (s.OpenMyLevels(why)) s.ShowEdit();
        else s.SetStatus(why);
    } else if (id == "export") {
        s.Export();
        s.ShowEdit();
    } else if (id == "bin") {
        // Tapping the bin deletes the selected element, as dragging an element onto it does.
        if (!selected.empty()) s.Delete(selected);
    } else if (const TrayEntry* entry = TrayEntryOf(s, id)) {
        // Only "gravity" entries arrive here, since Press gives the others the Place kind and
        // Release places those itself.
        s.Place(*entry, {0.0f, 0.0f});
    } else if (id == "balls-" || id == "balls+") {
        // With nothing selected Find gives null and the tap does nothing.
        if (const json* e = doc.Find(selected)) s.SetBalls(selected, ElementFactory::Balls(*e) + (id == "balls+" ? 1 : -1));
    } else if (id == "liquid") {
        s.CycleLiquid(selected);
    } else if (id == "ink-" || id == "ink+") {
        s.SetInkBudget(doc.InkBudget() + (id == "ink+" ? 0.5f : -0.5f));
    } else if (id.starts_with("star") && id.size() == 6) {
        // The id is "star", one digit and a sign: "star2+" raises the percentage of star 2 by 5,
        // and "star2-" lowers it by 5.
        const int star = id[4] - '0';
        s.SetStarPercentage(star, doc.StarPercentage(star) + (id[5] == '+' ? 5 : -5));
    } else if (id == "gravity") {
        // The plain "gravity" id switches the setting over; a tray entry of the gravity kind has
        // an id starting with "tray:" and was handled above.
        s.SetGravity(!doc.Gravity());
    }
}

}  // namespace VornGames::Editor
