#pragma once
// The edit view's hands: one finger (or the mouse) presses the tools and the
// tray, drags from the tray to place, drags an element to move it or onto
// the bin to delete it, and drags the selected element's handles. What the
// press is doing is kept in the session (EditorDrag), since every change
// builds the view, and this component, again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace VornGames::Editor {

class EditorSession;

class LevelEditor : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelEditor>& /*t*/) {}

    // The element under `world` in the view as built, or "".
    [[nodiscard]] std::string ElementAt(engine::Vec2 world) const;
    // The bounds of the element's objects in the view as built, around its position.
    bool MeasureElement(const std::string& element, engine::Vec2& min, engine::Vec2& max) const;

protected:
    void Update() override;

private:
    void Press(EditorSession& s, engine::Vec2 screen);
    void DragTo(EditorSession& s, engine::Vec2 screen);
    void Release(EditorSession& s, engine::Vec2 screen);
    void Click(EditorSession& s, const std::string& id);
    void DragHandle(EditorSession& s, engine::Vec2 world);
};

}  // namespace VornGames::Editor
