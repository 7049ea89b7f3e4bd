#pragma once
// A button: a press and a release over it calls onClick, while the button is
// interactable and the component enabled on an active object. Its target
// graphic (by default the graphic on its own object) is tinted to show the
// state: normal, pressed while a finger holds it, or dimmed when not
// interactable.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<Button>& t) {
        t.Field("interactable", &Button::interactable)
            .Field("targetGraphic", &Button::targetGraphic)
            .Field("normalColor", &Button::normalColor)
            .Field("pressedColor", &Button::pressedColor)
            .Field("disabledColor", &Button::disabledColor)
            .Field("onClick", &Button::onClick);
    }

    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    [[nodiscard]] Handle<Graphic> GetTargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Handle<Graphic> g);

    UiEvent onClick;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowState();

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    bool pressed_ = false;
    int pressingPointer_ = -1;
};

}  // namespace engine
