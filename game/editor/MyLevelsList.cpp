/*
 * Turns a press and a release on the same button into one action while the session is in its
 * saved-levels mode. Update rebuilds the buttons from the session's saved levels, finds the one
 * under the pointer, and either plays a row's level itself or hands the id to Choose.
 */
#include "game/editor/MyLevelsList.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/editor/EditorSession.h"
#include "game/framework/LevelManager.h"

namespace VornGames::Editor {

void MyLevelsList::Update() {
    EditorSession* s = EditorSession::Of(GetEngine());
    if (!s || s->Mode() != EditorMode::MyLevels) return;
    const engine::Input& input = engine::Input::Of(GetEngine());
    const engine::Vec2 screen{input.MousePosition().x, input.MousePosition().y};
    // Frames without a press or release stop here, before the lists are built.
    if (!input.GetMouseButtonDown(0) && !input.GetMouseButtonUp(0)) return;
    std::vector<std::string> names;
    std::vector<int> stars;
    std::vector<bool> proven;
    for (const EditorSession::SavedLevel& l : s->SavedLevels()) {
        names.push_back(l.name);
        stars.push_back(l.bestStars);
        proven.push_back(l.proven);
    }
    const std::vector<EditorButton> buttons = EditorLayout::MyLevelButtons(names, stars, proven);
    const EditorButton* over = EditorLayout::At(buttons, screen);
    // A press outside every button stores an empty id. Press and release are tested separately, so
    // a tap that falls within one frame still counts.
    if (input.GetMouseButtonDown(0)) pressed_ = over ? over->id : std::string();
    if (!input.GetMouseButtonUp(0)) return;
    const std::string id = over && over->id == pressed_ ? over->id : std::string();
    pressed_.clear();
    if (id.starts_with("mine:")) {
        // The number after the five characters of "mine:" indexes names: "mine:3" plays names[3],
        // and an index past the end does nothing.
        const std::size_t i = std::stoul(id.substr(5));
        if (i < names.size()) s->PlaySaved(names[i]);
        return;
    }
    Choose(id);
}

// Relies on Update having found a session. An empty id, from a release off the pressed button,
// matches neither branch.
void MyLevelsList::Choose(const std::string& id) {
    engine::Engine& engine = GetEngine();
    EditorSession* s = EditorSession::Of(engine);
    if (id == "make") {
        if (s->ResumeEditing()) return;
        std::string why;
        if (s->OpenEmpty(why)) s->ShowEdit();
        else engine::log::Warning("The level editor cannot open: " + why);
    } else if (id == "back") {
        // The level the game would open; loading it closes the list.
        engine.LoadScene(engine.GetPrefs().GetInt(LevelManager::kSceneKey, LevelManager::kFirstLevelScene));
    }
}

}  // namespace VornGames::Editor
