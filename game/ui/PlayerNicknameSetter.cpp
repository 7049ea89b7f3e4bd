/*
 * Runs the nickname popup around one flag, asking_, which goes up when Awake finds the default
 * name stored and comes down at the first confirmation. Awake decides whether to open, Start wires
 * the field, and Update keeps the confirm button in step with the typed length. The button and the
 * return key both end in SetPlayerNickname, which stores the name and starts the closing routine.
 * The level's end polls the same flag through AnyAsking.
 */
#include "game/ui/PlayerNicknameSetter.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForCompletion.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace VornGames {

bool PlayerNicknameSetter::AnyAsking(const engine::Engine& engine) {
    for (const PlayerNicknameSetter* setter : engine.FindObjectsOfType<PlayerNicknameSetter>())
        if (setter->IsAsking()) return true;
    return false;
}

void PlayerNicknameSetter::Awake() {
    const std::string nickname = GetEngine().GetPrefs().GetString(kNicknameKey, kDefaultNickname);
    // The default doubles as the mark for "not named yet", so a player left with it is asked again
    // the next time a setter wakes.
    if (nickname == kDefaultNickname) {
        OpenNicknameSetterPopup();
        return;
    }
    SetDimmerCatchesPresses(false);
    if (engine::RectTransform* popup = nicknamePopupRt.Get()) popup->GetGameObject().SetActive(false);
}

void PlayerNicknameSetter::Start() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    field->SetCharacterLimit(maxCharacterLimit);
    // The character limit applies either way, but listening and focus are only for an open popup;
    // Awake has already set the flag by now.
    if (!asking_) return;
    Listen(field->onSubmit, this, &PlayerNicknameSetter::InputField_OnSubmit);
    field->ActivateInputField();  // a keyboard types at once, no tap on the field needed
}

void PlayerNicknameSetter::Update() { SetInteractabilityOfConfirmButton(); }

bool PlayerNicknameSetter::IsNicknameValid() const {
    const engine::InputField* field = inputField.Get();
    // A missing field counts as length 0, which is valid only if the minimum allows it.
    const int n = field ? field->GetTextLength() : 0;
    return minCharacterLimit <= n && n <= maxCharacterLimit;
}

void PlayerNicknameSetter::SetInteractabilityOfConfirmButton() {
    if (engine::Button* button = nicknameConfirmButton.Get()) button->SetInteractable(IsNicknameValid());
}

void PlayerNicknameSetter::OpenNicknameSetterPopup() {
    asking_ = true;
    SetDimmerCatchesPresses(true);
    engine::Image* dim = screenDimmed.Get();
    engine::RectTransform* popup = nicknamePopupRt.Get();
    engine::TweenHandle sequence = engine::Tweens::Of(GetEngine()).NewSequence();
    if (dim) sequence.Append(engine::tween::DoFade(*dim, 1.0f, fadeOutDurationInSecs));
    // Joined rather than appended, so the popup scales in while the screen dims.
    if (popup) sequence.Join(engine::tween::DoScale(*popup, 1.0f, scaleOutDurationInSecs).SetEase(engine::Ease::InOutSine));
    sequence.SetEase(engine::Ease::InOutSine).SetDelay(0.2f);
}

// Return confirms a valid name, as the button would; a name too short keeps
// the field focused so the player can go on typing.
void PlayerNicknameSetter::InputField_OnSubmit(const std::string&) {
    if (!asking_) return;
    const engine::Button* button = nicknameConfirmButton.Get();
    if (IsNicknameValid() && (!button || button->IsEnabled())) {
        SetPlayerNickname();
        return;
    }
    if (engine::InputField* field = inputField.Get()) field->ActivateInputField();
}

void PlayerNicknameSetter::SetPlayerNickname() {
    if (!asking_) return;  // one confirmation: the button and return may both come
    // Cleared before the closing animation, so whoever waits on AnyAsking goes on at confirmation
    // and not after the popup has shrunk.
    asking_ = false;
    if (engine::Button* button = nicknameConfirmButton.Get()) button->SetEnabled(false);
    engine::InputField* field = inputField.Get();
    const std::string nickname = IsNicknameValid() && field ? field->GetText() : std::string(kDefaultNickname);
    GetEngine().GetPrefs().SetString(kNicknameKey, nickname);
    if (field) field->DeactivateInputField();
    StartRoutine(CloseNicknameSetterPopup());
}

engine::Routine PlayerNicknameSetter::CloseNicknameSetterPopup() {
    if (engine::Image* dim = screenDimmed.Get())
        co_await engine::WaitForCompletion(
            engine::tween::DoFade(*dim, 0.0f, fadeOutDurationInSecs).SetEase(engine::Ease::InOutSine));
    // Released between the two animations, so presses pass the dimmer while the popup is still
    // shrinking.
    SetDimmerCatchesPresses(false);
    // Fetched only after the fade, because the popup may have gone during the wait.
    engine::RectTransform* popup = nicknamePopupRt.Get();
    if (!popup) co_return;
    co_await engine::WaitForCompletion(
        engine::tween::DoScale(*popup, 0.0f, scaleOutDurationInSecs).SetEase(engine::Ease::InOutSine));
    // Closed: the whole popup leaves the UI, so no part of it can catch a press.
    if (engine::Transform* canvas = popup->GetGameObject().GetTransform().GetParent()) canvas->GetGameObject().SetActive(false);
}

void PlayerNicknameSetter::SetDimmerCatchesPresses(bool on) {
    if (engine::Image* dim = screenDimmed.Get()) dim->SetRaycastTarget(on);
}

}  // namespace VornGames
