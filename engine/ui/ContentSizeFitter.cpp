/*
 * Chooses one preferred size, from an enabled layout group or else a label, then applies it to
 * each axis that is not unconstrained.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit(TextCache* text) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return;
    // Starting from the current size means an object with neither source is left unchanged.
    Vec2 preferred = rt->GetRect().Size();
    if (const auto* group = GetComponent<VerticalLayoutGroup>(); group && group->IsEnabled()) {
        preferred = group->PreferredSize();
    } else if (const auto* label = GetComponent<UiText>()) {
        preferred = label->PreferredSize(text);
    }
    // Without layout elements of their own, a child's least size is its size: min and preferred agree.
    const Rect now = rt->GetRect();
    // Equal sizes are not written again: a 200 x 50 rectangle preferring 120 x 50 has only its
    // width set.
    if (horizontalFit != FitMode::Unconstrained && now.width != preferred.x)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit != FitMode::Unconstrained && now.height != preferred.y)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
