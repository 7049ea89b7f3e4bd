#pragma once
// The level label of the HUD: "LEVEL " and the stored level number.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiText.h"

namespace VornGames {

class UILevelNumberSetter : public engine::Component {
public:
    static constexpr const char* kLevelNumberKey = "LevelNumber";

    static void Reflect(engine::TypeBuilder<UILevelNumberSetter>& t) {
        t.Field("levelNumberText", &UILevelNumberSetter::levelNumberText);
    }

    void Start() override;

private:
    engine::Handle<engine::UiText> levelNumberText;
};

}  // namespace VornGames
