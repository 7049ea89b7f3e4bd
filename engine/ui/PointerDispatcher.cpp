/*
 * Follows each finger from touch-down to lift and turns it into handler calls on UI objects.
 * Dispatch runs over the frame's touches and routes each to Press, Move or Release, which share
 * one Pointer record per finger id in pointers_. Press picks the objects for the whole gesture,
 * and the later steps read them back through handles instead of searching again. Only the click
 * check casts a second ray, to see what lies under the lifted finger.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace engine {
namespace {

// The cast goes from component to handler interface, so a component takes part just by deriving
// from I. Disabled components and those about to be destroyed don't count, which lets the search
// carry on to a parent.
template <class I>
bool Handles(const GameObject& o) {
    for (const auto& c : o.Components())
        if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyPending()) return true;
    return false;
}

// The first object from `start` up its parents with a live handler of I.
template <class I>
GameObject* HandlerAbove(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->GetParent()) {
        GameObject& o = t->GetGameObject();
        if (o.IsActiveInHierarchy() && Handles<I>(o)) return &o;
    }
    return nullptr;
}

// Sends one pointer event to every live, enabled handler of I on `object`, through
// the engine's guarded delivery, so a handler that throws is logged and the frame goes on.
template <class I, class F>
void Execute(GameObject* object, const char* hook, F&& fn) {
    if (!object) return;
    object->GetEngine().DeliverHook<I>(*object, hook, HookReceivers::Enabled, std::forward<F>(fn));
}

GameObject* ObjectOf(Graphic* g) { return g ? &g->GetGameObject() : nullptr; }

}  // namespace

// The result points into pointers_, so it holds only until an entry is added or erased.
PointerDispatcher::Pointer* PointerDispatcher::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == id) return &p;
    return nullptr;
}

const PointerDispatcher::Pointer* PointerDispatcher::Find(int id) const {
    for (const Pointer& p : pointers_)
        if (p.data.pointerId == id) return &p;
    return nullptr;
}

// Release erases the entry, so this is already false once the finger's final touch has been
// dispatched.
bool PointerDispatcher::PressedOverUi(int fingerId) const {
    const Pointer* p = Find(fingerId);
    return p && p->overUi;
}

void PointerDispatcher::Dispatch(Ui& ui, std::span<const Touch> touches) {
    for (Pointer& p : pointers_) p.seen = false;
    for (const Touch& touch : touches) {
        Pointer* p = Find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            if (!p) {
                pointers_.push_back({});
                p = &pointers_.back();
            }
            // Taken after the push_back, which may move the vector's storage. A Began for an id
            // still in the list reuses its entry.
            Press(ui, *p, touch);
        } else if (p) {
            if (IsFinal(touch.phase)) Release(ui, *p, touch, touch.phase == TouchPhase::Canceled);
            else Move(*p, touch);
        }
        // Looked up again because Release erases the entry, leaving p unusable.
        if (Pointer* still = Find(touch.fingerId)) still->seen = true;
    }
    // A finger that vanished without a final phase is let go quietly.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen; });
}

void PointerDispatcher::Press(Ui& ui, Pointer& p, const Touch& touch) {
    // Clears what an earlier press with this id left behind, the seen flag included; Dispatch sets
    // that again afterwards.
    p = Pointer{};
    p.data.pointerId = touch.fingerId;
    p.data.position = touch.position;
    p.data.pressPosition = touch.position;
    GameObject* hit = ObjectOf(ui.Raycast(touch.position));
    p.overUi = hit != nullptr;

    // A press anywhere else ends the edit of a focused text field.
    if (InputField* focused = ui.GetFocused()) {
        // Compares handler objects, not the raw hit, so pressing a child of the focused field
        // keeps the edit going. This runs before OnPointerDown goes out, so the old edit ends
        // first.
        if (!hit || HandlerAbove<IPointerDownHandler>(hit) != &focused->GetGameObject()) focused->DeactivateInputField();
    }

    GameObject* down = HandlerAbove<IPointerDownHandler>(hit);
    GameObject* click = HandlerAbove<IPointerClickHandler>(hit);
    if (down) Execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    // Set after OnPointerDown, so that handler sees pointerPress and pointerDrag still empty.
    // Falling back to the click object lets a drag by another object cancel a click-only target
    // too.
    p.data.pointerPress = down ? down : click;
    p.click = click;
    p.eligibleForClick = true;
    p.data.pointerDrag = HandlerAbove<IDragHandler>(hit);
}

void PointerDispatcher::Move(Pointer& p, const Touch& touch) {
    p.data.delta = touch.position - p.data.position;
    p.data.position = touch.position;
    GameObject* drag = p.data.pointerDrag.Get();
    if (!drag) return;
    if (!p.data.dragging) {
        // Measured from the press, not the last frame, so slow movement adds up. From (0, 0) to
        // (6, 8) is exactly 10, which begins the drag.
        if (Vec2::Distance(p.data.position, p.data.pressPosition) < kDragThreshold) return;
        p.data.dragging = true;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // A drag taken by another object (a list under a button) cancels the press.
        if (GameObject* press = p.data.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.eligibleForClick = false;
            // Cleared after OnPointerUp, so the handler still sees the object and Release doesn't
            // send a second up.
            p.data.pointerPress.Reset();
        }
    }
    // In the frame the drag begins, OnDrag follows at once, with that frame's delta and not the
    // whole distance from the press.
    if (p.data.delta != Vec2{}) Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void PointerDispatcher::Release(Ui& ui, Pointer& p, const Touch& touch, bool canceled) {
    p.data.delta = touch.position - p.data.position;
    p.data.position = touch.position;
    GameObject* press = p.data.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // A canceled touch still gets its up and end-drag events, but no click.
    if (!canceled && p.eligibleForClick) {
        GameObject* over = HandlerAbove<IPointerClickHandler>(ObjectOf(ui.Raycast(touch.position)));
        GameObject* click = p.click.Get();
        // Without the null test, a press and release over nothing clickable would compare equal.
        if (over && over == click)
            Execute<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    if (p.data.dragging) {
        if (GameObject* drag = p.data.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    // Matches by address. The reference p must not be used after this.
    std::erase_if(pointers_, [&](const Pointer& q) { return &q == &p; });
}

}  // namespace engine
