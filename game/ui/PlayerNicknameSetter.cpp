/*
 * Decides at Awake, from the stored nickname, whether to open the popup or hide it and let touches
 * through. While the component updates, the confirm button follows the length of the typed text. A
 * confirm click stores the name first and then starts the closing routine, so the stored value
 * does not depend on the animation finishing.
 */
#include "game/ui/PlayerNicknameSetter.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForCompletion.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace VornGames {

void PlayerNicknameSetter::Awake() {
    const std::string nickname = GetEngine().GetPrefs().GetString(kNicknameKey, kDefaultNickname);
    // The default doubles as the mark for "not chosen yet", so a player who confirms "YOU" is
    // asked again the next time this component awakes.
    if (nickname == kDefaultNickname) {
        OpenNicknameSetterPopup();
        return;
    }
    Block(false);
    if (engine::RectTransform* popup = nicknamePopupRt.Get()) popup->GetGameObject().SetActive(false);
}

void PlayerNicknameSetter::Start() {
    if (engine::InputField* field = inputField.Get()) field->SetCharacterLimit(maxCharacterLimit);
}

void PlayerNicknameSetter::Update() { SetInteractabilityOfConfirmButton(); }

bool PlayerNicknameSetter::IsNicknameValid() const {
    const engine::InputField* field = inputField.Get();
    // A missing input field counts as length 0, which is valid only if the minimum allows it.
    const int n = field ? field->GetTextLength() : 0;
    return minCharacterLimit <= n && n <= maxCharacterLimit;
}

void PlayerNicknameSetter::SetInteractabilityOfConfirmButton() {
    if (engine::Button* button = nicknameConfirmButton.Get()) button->SetInteractable(IsNicknameValid());
}

void PlayerNicknameSetter::OpenNicknameSetterPopup() {
    // Blocks before the tweens are built, so taps are already stopped during the 0.2 s delay.
    Block(true);
    engine::Image* dim = screenDimmed.Get();
    engine::RectTransform* popup = nicknamePopupRt.Get();
    engine::TweenHandle sequence = engine::Tweens::Of(GetEngine()).NewSequence();
    if (dim) sequence.Append(engine::tween::DoFade(*dim, 1.0f, fadeOutDurationInSecs));
    if (popup) sequence.Join(engine::tween::DoScale(*popup, 1.0f, scaleOutDurationInSecs).SetEase(engine::Ease::InOutSine));
    sequence.SetEase(engine::Ease::InOutSine).SetDelay(0.2f);
}

void PlayerNicknameSetter::SetPlayerNickname() {
    // Update keeps rewriting the interactable flag, so the button is shut off through its enabled
    // state instead.
    if (engine::Button* button = nicknameConfirmButton.Get()) button->SetEnabled(false);
    const engine::InputField* field = inputField.Get();
    const std::string nickname = IsNicknameValid() && field ? field->GetText() : std::string(kDefaultNickname);
    GetEngine().GetPrefs().SetString(kNicknameKey, nickname);
    StartRoutine(CloseNicknameSetterPopup());
}

engine::Routine PlayerNicknameSetter::CloseNicknameSetterPopup() {
    if (engine::Image* dim = screenDimmed.Get())
        co_await engine::WaitForCompletion(
            engine::tween::DoFade(*dim, 0.0f, fadeOutDurationInSecs).SetEase(engine::Ease::InOutSine));
    // Reached only after the fade, or at once when there is no dimming image. The popup's
    // shrinking is not waited for, so drawing can resume while it still runs.
    Block(false);
    if (engine::RectTransform* popup = nicknamePopupRt.Get())
        engine::tween::DoScale(*popup, 0.0f, scaleOutDurationInSecs).SetEase(engine::Ease::InOutSine);
}

void PlayerNicknameSetter::Block(bool on) {
    if (engine::Collider2D* blocker = raycastBlocker.Get()) blocker->SetEnabled(on);
}

}  // namespace VornGames
