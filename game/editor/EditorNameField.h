#pragma once
// The level's name, typed in the LEVEL panel: when the edit ends (Return or a
// tap elsewhere) the typed text becomes the level's name if it is a plain level
// name, or the status says why not and the name stays.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace VornGames::Editor {

class EditorNameField : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EditorNameField>& /*t*/) {}

protected:
    void OnEnable() override;

private:
    void InputField_OnEndEdit(const std::string& text);
};

}  // namespace VornGames::Editor
