#pragma once
// Base of the UI components that draw on a canvas: images, raw images and
// labels. Drawn in hierarchy order (children over parents) under their canvas.
// A maskable graphic is cut to the rectangles of the masks above it; raycast
// targets receive pointer events (the topmost one under the finger wins).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("maskable", &Graphic::maskable);
    }

    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] float GetAlpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    [[nodiscard]] bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }
    [[nodiscard]] bool IsMaskable() const { return maskable; }
    void SetMaskable(bool on) { maskable = on; }

    // A multiplier set by a button's state (pressed, disabled), apart from the colour.
    [[nodiscard]] Color GetTint() const { return tint; }
    void SetTint(Color c) { tint = c; }
    // The colour drawn: colour times tint.
    [[nodiscard]] Color DrawColor() const;

    // The object's rectangle, or nullptr when it has none (then nothing is drawn).
    [[nodiscard]] RectTransform* GetRectTransform() const;

    virtual void Paint(UiPaintContext& ctx) = 0;

protected:
    Color color{};
    bool raycastTarget = true;
    bool maskable = true;

private:
    Color tint{};
};

}  // namespace engine
