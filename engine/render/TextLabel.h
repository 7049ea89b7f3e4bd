#pragma once
// Text in the world, drawn with its object's placement: set in a box of `size`
// world units centred on the object (a zero box aligns the text on the object's
// point), with <color=...>, <b> and <i> tags.

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/TextStyle.h"

#include <string>

namespace engine {

class TextLabel : public RenderComponent {
public:
    static void Reflect(TypeBuilder<TextLabel>& t) {
        t.Field("text", &TextLabel::text)
            .Field("fontSize", &TextLabel::fontSize)
            .Field("color", &TextLabel::color)
            .Field("alignment", &TextLabel::alignment)
            .Field("bold", &TextLabel::bold)
            .Field("italic", &TextLabel::italic)
            .Field("richText", &TextLabel::richText)
            .Field("size", &TextLabel::size)
            .Field("sortingOrder", &TextLabel::sortingOrder);
    }

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    [[nodiscard]] float GetFontSize() const { return fontSize; }
    void SetFontSize(float units) { fontSize = units; }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] TextAlignment GetAlignment() const { return alignment; }
    void SetAlignment(TextAlignment a) { alignment = a; }
    [[nodiscard]] TextStyle Style() const;

    void Draw(DrawContext& ctx) override;

private:
    std::string text;
    float fontSize = 1.0f;  // em size, world units
    Color color{};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    Vec2 size{};            // the box, world units
};

}  // namespace engine
