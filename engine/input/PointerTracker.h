#pragma once
// The pointer: its position and buttons for this frame. The primary button
// and the position follow touch 0, whoever feeds it (a finger, the left mouse
// button, a script); a mouse moving with no touch down moves the pointer too.

#include "engine/core/Math.h"

#include <array>

namespace engine {

class TouchTracker;

class PointerTracker {
public:
    static constexpr int kButtonCount = 3;  // 0 primary (touch 0), 1 secondary, 2 middle

    // A mouse moved, button or not (logical pixels, y up).
    void Hover(Vec2 position);
    // Buttons 1 and 2 come straight from the mouse; button 0 is touch 0.
    void ButtonDown(int button);
    void ButtonUp(int button);

    void BuildFrame(const TouchTracker& touches);

    [[nodiscard]] Vec2 Position() const { return position_; }
    [[nodiscard]] Vec2 Delta() const { return delta_; }  // movement in this frame
    [[nodiscard]] bool Down(int button) const { return Valid(button) && buttons_[button].down; }
    [[nodiscard]] bool Held(int button) const { return Valid(button) && buttons_[button].held; }
    [[nodiscard]] bool Up(int button) const { return Valid(button) && buttons_[button].up; }

private:
    struct Button {
        bool down = false, held = false, up = false;  // this frame
        bool pressed = false;                         // as last reported by the mouse
        bool pressedSinceFrame = false;               // a press that must be seen
    };
    static bool Valid(int button) { return button >= 0 && button < kButtonCount; }
    void BuildPrimary(const TouchTracker& touches);
    static void BuildMouseButton(Button& b);

    std::array<Button, kButtonCount> buttons_{};
    Vec2 position_;
    Vec2 delta_;
    Vec2 hover_;
    bool hovered_ = false;  // the mouse moved since the last frame
};

}  // namespace engine
