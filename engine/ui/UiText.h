#pragma once
// A text label on a canvas, set in its rectangle with <color=...>, <b> and
// <i> tags. The font size is in the canvas's logical pixels.

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class UiText : public Graphic {
public:
    static void Reflect(TypeBuilder<UiText>& t) {
        t.Inherit<Graphic>()
            .Field("text", &UiText::text)
            .Field("fontSize", &UiText::fontSize)
            .Field("alignment", &UiText::alignment)
            .Field("bold", &UiText::bold)
            .Field("italic", &UiText::italic)
            .Field("richText", &UiText::richText);
    }

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    [[nodiscard]] float GetFontSize() const { return fontSize; }
    void SetFontSize(float pixels) { fontSize = pixels; }
    [[nodiscard]] TextAlignment GetAlignment() const { return alignment; }
    void SetAlignment(TextAlignment a) { alignment = a; }
    [[nodiscard]] TextStyle Style() const;

    // The size the text takes, in its own units; zero without a text cache.
    [[nodiscard]] Vec2 PreferredSize(TextCache* cache) const;

    void Paint(UiPaintContext& ctx) override;

private:
    std::string text;
    float fontSize = 36.0f;  // logical pixels (em size)
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool italic = false;
    bool richText = true;
};

}  // namespace engine
