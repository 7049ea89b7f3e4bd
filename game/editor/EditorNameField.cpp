/*
 * Connects the input field's end-of-edit event to the session: the typed text goes through
 * LevelFileName::From, and either outcome ends in a status line and a rebuilt edit scene.
 */
#include "game/editor/EditorNameField.h"

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelFileName.h"

namespace VornGames::Editor {

void EditorNameField::OnEnable() {
    if (auto* field = GetGameObject().GetComponent<engine::InputField>())
        Listen(field->onEndEdit, this, &EditorNameField::InputField_OnEndEdit);
}

void EditorNameField::InputField_OnEndEdit(const std::string& text) {
    EditorSession* s = EditorSession::Of(GetEngine());
    // Unchanged text stops here, so merely leaving the field reloads nothing.
    if (!s || s->Mode() != EditorMode::Edit || text == s->Name()) return;
    std::string why;
    if (const auto name = LevelFileName::From(text, why)) {
        s->SetName(*name);
        s->SetStatus("THE LEVEL IS NOW " + *name);
    } else {
        s->SetStatus(why);
    }
    s->ShowEdit();
}

}  // namespace VornGames::Editor
