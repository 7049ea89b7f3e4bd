/*
 * Reads the stored level number once, in Start, and shows LEVEL 1 when nothing has been stored
 * yet.
 */
#include "game/ui/UILevelNumberSetter.h"

#include "engine/core/Engine.h"

#include <string>

namespace VornGames {

void UILevelNumberSetter::Start() {
    const int level = GetEngine().GetPrefs().GetInt(kLevelNumberKey, 1);
    if (engine::UiText* text = levelNumberText.Get()) text->SetText("LEVEL " + std::to_string(level));
}

}  // namespace VornGames
