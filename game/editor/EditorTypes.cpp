/*
 * Ties each editor component class to the string under which a scene can ask for it, so
 * RegisterEditorTypes has to run before a scene naming one of them is loaded.
 */
#include "game/editor/EditorTypes.h"

#include "game/editor/EditorNameField.h"
#include "game/editor/EditorOpener.h"
#include "game/editor/EditorPlayOverlay.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/MyLevelsList.h"

namespace VornGames::Editor {

void RegisterEditorTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<LevelEditor>("LevelEditor");
    types.RegisterComponent<EditorPlayOverlay>("EditorPlayOverlay");
    types.RegisterComponent<EditorOpener>("EditorOpener");
    types.RegisterComponent<MyLevelsList>("MyLevelsList");
    types.RegisterComponent<EditorNameField>("EditorNameField");
}

}  // namespace VornGames::Editor
