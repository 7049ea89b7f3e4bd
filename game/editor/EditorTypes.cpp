#include "game/editor/EditorTypes.h"

#include "game/editor/EditorOpener.h"
#include "game/editor/EditorPlayOverlay.h"
#include "game/editor/LevelEditor.h"

namespace VornGames::Editor {

void RegisterEditorTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<LevelEditor>("LevelEditor");
    types.RegisterComponent<EditorPlayOverlay>("EditorPlayOverlay");
    types.RegisterComponent<EditorOpener>("EditorOpener");
}

}  // namespace VornGames::Editor
