/*
 * Derives the pointer's state for a frame from touch 0, the last hover position and the presses of
 * the extra mouse buttons. Reports between frames only set flags; BuildFrame turns them into down,
 * held and up and then clears the per-frame ones.
 */
#include "engine/input/PointerTracker.h"

#include "engine/input/TouchTracker.h"

namespace engine {

void PointerTracker::Hover(Vec2 position) {
    hover_ = position;
    hovered_ = true;
}

void PointerTracker::ButtonDown(int button) {
    if (button <= 0 || button >= kButtonCount) return;
    Button& b = buttons_[button];
    // Only a change from released to pressed counts, so a repeated report while the button stays
    // down makes no new press.
    if (!b.pressed) b.pressedSinceFrame = true;
    b.pressed = true;
}

void PointerTracker::ButtonUp(int button) {
    if (button <= 0 || button >= kButtonCount) return;
    buttons_[button].pressed = false;
}

void PointerTracker::BuildFrame(const TouchTracker& touches) {
    BuildPrimary(touches);
    for (int i = 1; i < kButtonCount; ++i) BuildMouseButton(buttons_[i]);
    hovered_ = false;
}

void PointerTracker::BuildPrimary(const TouchTracker& touches) {
    Button& primary = buttons_[0];
    const Touch* t = touches.Find(0);
    if (!t) {
        primary = {};
        // Without a new hover the position stays and the movement is zero; from x 100, a hover at
        // 130 gives 30.
        const Vec2 next = hovered_ ? hover_ : position_;
        delta_ = next - position_;
        position_ = next;
        return;
    }
    primary.down = t->phase == TouchPhase::Began;
    primary.up = IsFinal(t->phase);
    primary.held = !primary.up;
    // The pointer jumps to a finger that lands; that jump is not movement.
    delta_ = primary.down ? Vec2{} : t->deltaPosition;
    position_ = t->position;
}

void PointerTracker::BuildMouseButton(Button& b) {
    const bool wasHeld = b.held;
    b.down = b.pressedSinceFrame && !wasHeld;
    // A press and release between two frames: down now, up in the next.
    b.held = b.pressed || b.down;
    b.up = wasHeld && !b.held;
    b.pressedSinceFrame = false;
}

}  // namespace engine
