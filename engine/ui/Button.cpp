/*
 * Keeps a pressed flag from pointer events and derives the target graphic's tint from it. The
 * pointer that pressed is remembered, and only its release ends the press. Clicks arrive as a
 * separate event and do not consult the flag.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { ShowState(); }

void Button::OnDisable() {
    pressed_ = false;
    pressingPointer_ = -1;
    // A switched-off button shows its plain colours, as when it was never pressed.
    if (Graphic* g = targetGraphic.Get()) g->SetTint(normalColor);
}

void Button::SetInteractable(bool on) {
    interactable = on;
    // The pointer id stays, so the finger's later release still matches and clears it.
    if (!on) pressed_ = false;
    ShowState();
}

void Button::SetTargetGraphic(Handle<Graphic> g) {
    // White multiplies to no change, so the graphic let go keeps no pressed or dimmed tint.
    if (Graphic* old = targetGraphic.Get()) old->SetTint(Color::White());
    targetGraphic = g;
    ShowState();
}

void Button::ShowState() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!interactable) g->SetTint(disabledColor);
    else g->SetTint(pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerDown(PointerEventData& data) {
    // A second finger is ignored while the first holds the button.
    if (!interactable || pressed_) return;
    pressed_ = true;
    pressingPointer_ = data.pointerId;
    ShowState();
}

void Button::OnPointerUp(PointerEventData& data) {
    if (data.pointerId != pressingPointer_) return;
    pressed_ = false;
    pressingPointer_ = -1;
    ShowState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke(*this, "onClick");
}

}  // namespace engine
