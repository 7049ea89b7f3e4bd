#pragma once
// The list of the player's saved levels: a tap on a row plays that level,
// MAKE goes back to the level being made (or opens the editor on a new one), BACK goes back to the game's levels.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace VornGames::Editor {

class MyLevelsList : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MyLevelsList>& /*t*/) {}

protected:
    void Update() override;

private:
    void Choose(const std::string& id);
    std::string pressed_;  // the button the finger went down on
};

}  // namespace VornGames::Editor
