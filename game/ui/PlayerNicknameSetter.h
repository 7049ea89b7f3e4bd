#pragma once
// Asks a new player for a nickname. While the stored nickname is still "YOU"
// the popup opens when the scene starts: the screen dims and the popup scales
// in; the confirm button is live only while the typed name's length (in 16-bit
// units, as phone text fields count) is within the limits; confirming stores
// the name and closes the popup.
//
// The popup opens with the field focused, so a keyboard types straight into
// it, and return confirms as the button does. While it is up the full-screen
// dimmer takes every press (the UI owns its touches: nothing under it draws or
// is clicked). Once closed nothing of it catches a press: the dimmer stops
// being a raycast target when its fade-out ends and the popup's canvas goes
// inactive after the shrink.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace VornGames {

class PlayerNicknameSetter : public engine::Component {
public:
    static constexpr const char* kNicknameKey = "Nickname";
    static constexpr const char* kDefaultNickname = "YOU";

    static void Reflect(engine::TypeBuilder<PlayerNicknameSetter>& t) {
        t.Field("nicknamePopupRt", &PlayerNicknameSetter::nicknamePopupRt)
            .Field("screenDimmed", &PlayerNicknameSetter::screenDimmed)
            .Field("fadeOutDurationInSecs", &PlayerNicknameSetter::fadeOutDurationInSecs)
            .Field("scaleOutDurationInSecs", &PlayerNicknameSetter::scaleOutDurationInSecs)
            .Field("inputField", &PlayerNicknameSetter::inputField)
            .Field("minCharacterLimit", &PlayerNicknameSetter::minCharacterLimit)
            .Field("maxCharacterLimit", &PlayerNicknameSetter::maxCharacterLimit)
            .Field("nicknameConfirmButton", &PlayerNicknameSetter::nicknameConfirmButton);
        t.Action("SetPlayerNickname", &PlayerNicknameSetter::SetPlayerNickname);
    }

    // The confirm button's click: stores the typed name (or "YOU" when it is
    // not valid) and closes the popup. Answers one click only.
    void SetPlayerNickname();
    // The popup is open or opening and has not been confirmed: the level's end waits for it.
    [[nodiscard]] bool IsAsking() const { return asking_; }
    // Some live setter of the scene is asking.
    [[nodiscard]] static bool AnyAsking(const engine::Engine& engine);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsNicknameValid() const;
    void SetInteractabilityOfConfirmButton();
    void OpenNicknameSetterPopup();
    [[nodiscard]] engine::Routine CloseNicknameSetterPopup();
    void InputField_OnSubmit(const std::string& text);
    void SetDimmerCatchesPresses(bool on);

    engine::Handle<engine::RectTransform> nicknamePopupRt;
    engine::Handle<engine::Image> screenDimmed;
    float fadeOutDurationInSecs = 0.0f;
    float scaleOutDurationInSecs = 0.0f;
    engine::Handle<engine::InputField> inputField;
    int minCharacterLimit = 0;
    int maxCharacterLimit = 0;
    engine::Handle<engine::Button> nicknameConfirmButton;
    bool asking_ = false;
};

}  // namespace VornGames
