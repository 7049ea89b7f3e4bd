#pragma once
// A press in the edit view that is still going on. It lives in the session,
// not in the view, because the view is built again whenever the level shown
// changes, which a drag does all along.

#include "engine/core/Math.h"

#include <string>

namespace VornGames::Editor {

struct EditorDrag {
    enum class Kind { None, Button, Place, Move, Handle };
    Kind kind = Kind::None;
    std::string button;          // Button: the button's id; Handle: the handle's id
    std::string element;         // Place, Move, Handle: the element
    std::string label;           // the undo step it becomes
    engine::Vec2 fingerStart;    // world units
    engine::Vec2 elementStart;   // the element's position when the press began
    engine::Vec2 boundsMin;      // the element's bounds around its position, once measured
    engine::Vec2 boundsMax;
    bool measured = false;
    bool moved = false;          // the finger left the spot it pressed
};

}  // namespace VornGames::Editor
