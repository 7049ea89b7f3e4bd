#pragma once
// In the editor's test play: the EDIT button back to the level as it was,
// and the watch for three stars, which keeps the attempt's touches as the
// level's solution.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames::Editor {

class EditorPlayOverlay : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EditorPlayOverlay>& t) {
        t.Action("BackToEditor", &EditorPlayOverlay::BackToEditor);
    }

    void BackToEditor();

protected:
    void Update() override;
};

}  // namespace VornGames::Editor
