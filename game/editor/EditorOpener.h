#pragma once
// The level list's MAKE button: opens the editor on an empty level (or, while
// the editor is open, goes back to the level being made); and its MINE button,
// the list of the player's saved levels.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames::Editor {

class EditorOpener : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EditorOpener>& t) {
        t.Action("OpenEditor", &EditorOpener::OpenEditor);
        t.Action("OpenMyLevels", &EditorOpener::OpenMyLevels);
    }

    void OpenEditor();
    // The list of the player's saved levels.
    void OpenMyLevels();
};

}  // namespace VornGames::Editor
