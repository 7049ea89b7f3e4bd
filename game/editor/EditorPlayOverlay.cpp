/*
 * Passes the button press and, on each update, the judge's current star count to the session,
 * which treats them differently for an edited and a saved level.
 */
#include "game/editor/EditorPlayOverlay.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/editor/EditorSession.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

namespace VornGames::Editor {

void EditorPlayOverlay::BackToEditor() {
    if (EditorSession* s = EditorSession::Of(GetEngine())) {
        engine::tween::KillAll(GetEngine());  // as every level load does
        s->Edit();
    }
}

void EditorPlayOverlay::Update() {
    EditorSession* s = EditorSession::Of(GetEngine());
    const auto* judge = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>();
    // Without a judge in the scene, no stars are reported.
    if (s && judge) s->WatchPlay(judge->StarsEarned());
}

}  // namespace VornGames::Editor
