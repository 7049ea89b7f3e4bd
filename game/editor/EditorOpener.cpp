/*
 * Carries the level list's two presses to the session. Both stop the running tweens, put the
 * session in the wanted state and only then load its scene; a refusal is logged and loads nothing.
 */
#include "game/editor/EditorOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/editor/EditorSession.h"

namespace VornGames::Editor {

void EditorOpener::OpenEditor() {
    EditorSession* s = EditorSession::Of(GetEngine());
    if (!s) return;
    engine::tween::KillAll(GetEngine());
    // Edit() loads the editor scene itself and keeps the level with its undo history, so no
    // ShowEdit follows.
    if (s->Mode() == EditorMode::Play && !s->ShowingMyLevels()) {
        s->Edit();
        return;
    }
    // From a saved level's play: back to the level being made, if there is one.
    if (s->ShowingMyLevels() && s->Mode() != EditorMode::Off && s->ResumeEditing()) return;
    std::string why;
    if (!s->OpenEmpty(why)) {
        engine::log::Warning("The level editor cannot open: " + why);
        return;
    }
    s->ShowEdit();
}

}  // namespace VornGames::Editor

namespace VornGames::Editor {

void EditorOpener::OpenMyLevels() {
    EditorSession* s = EditorSession::Of(GetEngine());
    if (!s) return;
    engine::tween::KillAll(GetEngine());
    std::string why;
    if (!s->OpenMyLevels(why)) {
        engine::log::Warning("My levels cannot open: " + why);
        return;
    }
    s->ShowEdit();
}

}  // namespace VornGames::Editor
