/*
 * Translates SDL window events into calls on the touch and pointer trackers. Apply picks a handler
 * by event type, and the handler converts the position to logical coordinates and reports it.
 * Fingers and the left mouse button draw their ids from one pool, held in fingers_ and
 * mouseFinger_, so an id stays taken from the press until its release. Motion and release reports
 * reach the touch tracker only for presses that were accepted.
 */
#include "engine/input/SdlEventConverter.h"

#include "engine/input/PointerTracker.h"
#include "engine/input/TouchTracker.h"
#include "engine/core/LogicalScreen.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace engine {

bool SdlEventConverter::Apply(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_FINGERDOWN: OnFingerDown(event.tfinger, sink); return true;
        case SDL_FINGERMOTION: OnFingerMotion(event.tfinger, sink); return true;
        case SDL_FINGERUP: OnFingerUp(event.tfinger, sink); return true;
        case SDL_MOUSEBUTTONDOWN: OnMouseButtonDown(event.button, sink); return true;
        case SDL_MOUSEBUTTONUP: OnMouseButtonUp(event.button, sink); return true;
        case SDL_MOUSEMOTION: OnMouseMotion(event.motion, sink); return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- coordinates

// SDL's top-left origin becomes y up here, unless the window's own mapping
// (which already flips) was given.
Vec2 SdlEventConverter::FromWindow(Vec2 windowPoint) const {
    if (mapping_.windowToLogical) return mapping_.windowToLogical(windowPoint);
    // With a logical height of 2340, window y 340 becomes 2000.
    return {windowPoint.x, static_cast<float>(kLogicalHeight) - windowPoint.y};
}

Vec2 SdlEventConverter::FromFinger(Vec2 fraction) const {
    if (mapping_.fingerToLogical) return mapping_.fingerToLogical(fraction);
    // On a 1080 by 2340 screen the fraction (0.5, 0.25) becomes (540, 1755).
    return {fraction.x * static_cast<float>(kLogicalWidth), (1.0f - fraction.y) * static_cast<float>(kLogicalHeight)};
}

// A press in the letterbox bars lands outside the logical screen: it is not a
// touch on the game (a drag that began inside may still leave it).
namespace {
bool OnLogicalScreen(Vec2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(kLogicalWidth) &&
           p.y <= static_cast<float>(kLogicalHeight);
}
}  // namespace

// ---------------------------------------------------------------- fingers

int SdlEventConverter::LowestFreeId() const {
    // With ids 0 and 2 taken the result is 1. An idle mouse blocks nothing, as its -1 is below the
    // first id tried.
    for (int id = 0;; ++id) {
        const bool used = id == mouseFinger_ ||
            std::any_of(fingers_.begin(), fingers_.end(), [&](const FingerKey& k) { return k.id == id; });
        if (!used) return id;
    }
}

const SdlEventConverter::FingerKey* SdlEventConverter::FindFinger(const SDL_TouchFingerEvent& e) const {
    for (const FingerKey& k : fingers_)
        if (k.device == e.touchId && k.finger == e.fingerId) return &k;
    return nullptr;
}

void SdlEventConverter::OnFingerDown(const SDL_TouchFingerEvent& e, InputSink& sink) {
    // A second down for a finger already listed is dropped too, so one finger cannot hold two ids.
    if (e.touchId == SDL_MOUSE_TOUCHID || FindFinger(e)) return;
    const Vec2 p = FromFinger({e.x, e.y});
    if (!OnLogicalScreen(p)) return;
    const int id = LowestFreeId();
    fingers_.push_back({e.touchId, e.fingerId, id});
    sink.touches.FingerDown(id, p);
}

void SdlEventConverter::OnFingerMotion(const SDL_TouchFingerEvent& e, InputSink& sink) {
    // A finger whose landing was refused is not in the list, so its whole drag is ignored, even
    // where it enters the screen.
    if (const FingerKey* k = FindFinger(e)) sink.touches.FingerMove(k->id, FromFinger({e.x, e.y}));
}

void SdlEventConverter::OnFingerUp(const SDL_TouchFingerEvent& e, InputSink& sink) {
    const FingerKey* k = FindFinger(e);
    if (!k) return;
    const int id = k->id;  // k points into fingers_, which the erase shifts
    // No screen test here: a finger lifted outside must still end its touch, or its id would stay
    // taken.
    sink.touches.FingerUp(id, FromFinger({e.x, e.y}));
    std::erase_if(fingers_, [id](const FingerKey& x) { return x.id == id; });
}

// ---------------------------------------------------------------- mouse

void SdlEventConverter::OnMouseButtonDown(const SDL_MouseButtonEvent& e, InputSink& sink) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 p = FromWindow({static_cast<float>(e.x), static_cast<float>(e.y)});
    // The hover is reported for each button and also outside the logical screen; just the left
    // button's touch is held to the screen bounds.
    sink.pointer.Hover(p);
    if (e.button == SDL_BUTTON_RIGHT) sink.pointer.ButtonDown(1);
    if (e.button == SDL_BUTTON_MIDDLE) sink.pointer.ButtonDown(2);
    if (e.button != SDL_BUTTON_LEFT || mouseFinger_ >= 0 || !OnLogicalScreen(p)) return;
    // The mouse takes id 0 only when no finger has it; beside a finger with id 0 it becomes touch
    // 1 and does not drive the primary button.
    mouseFinger_ = LowestFreeId();
    sink.touches.FingerDown(mouseFinger_, p);
}

void SdlEventConverter::OnMouseButtonUp(const SDL_MouseButtonEvent& e, InputSink& sink) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 p = FromWindow({static_cast<float>(e.x), static_cast<float>(e.y)});
    sink.pointer.Hover(p);
    if (e.button == SDL_BUTTON_RIGHT) sink.pointer.ButtonUp(1);
    if (e.button == SDL_BUTTON_MIDDLE) sink.pointer.ButtonUp(2);
    // A release without an accepted press, such as one that began in the bars, ends no touch.
    if (e.button != SDL_BUTTON_LEFT || mouseFinger_ < 0) return;
    sink.touches.FingerUp(mouseFinger_, p);
    // Cleared after the report, which still needs the id; from here on the id is free for the next
    // press.
    mouseFinger_ = -1;
}

void SdlEventConverter::OnMouseMotion(const SDL_MouseMotionEvent& e, InputSink& sink) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 p = FromWindow({static_cast<float>(e.x), static_cast<float>(e.y)});
    sink.pointer.Hover(p);
    // While the left button is down, a motion is both a hover and a finger move, and the tracker
    // lets touch 0 win over the hover.
    if (mouseFinger_ >= 0) sink.touches.FingerMove(mouseFinger_, p);
}

}  // namespace engine
