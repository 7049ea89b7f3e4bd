#pragma once
// Stacks the active children of its object top to bottom in child order,
// `spacing` apart inside the padding. Each child is anchored to the top left;
// its height is its own, and its width too unless the group controls it (then
// the width inside the padding). Runs in the layout pass (after tweens, before
// drawing) and when a layout is forced.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

class VerticalLayoutGroup : public Component {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t) {
        t.Field("padding", &VerticalLayoutGroup::padding)
            .Field("spacing", &VerticalLayoutGroup::spacing)
            .Field("childAlignment", &VerticalLayoutGroup::childAlignment)
            .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth);
    }

    [[nodiscard]] float GetSpacing() const { return spacing; }
    void SetSpacing(float s) { spacing = s; }
    [[nodiscard]] RectOffset GetPadding() const { return padding; }
    void SetPadding(RectOffset p) { padding = p; }
    void SetChildControlWidth(bool on) { childControlWidth = on; }
    void SetChildAlignment(TextAlignment a) { childAlignment = a; }

    // The size its children need: padding, the widest child, the heights and the spacing.
    [[nodiscard]] Vec2 PreferredSize() const;
    // Places the children in the object's current rectangle.
    void Arrange();

private:
    RectOffset padding;
    float spacing = 0.0f;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    bool childControlWidth = false;
};

}  // namespace engine
