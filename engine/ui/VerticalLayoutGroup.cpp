/*
 * Measures a column of children, then writes each one's anchors, size and position. Arrange asks
 * PreferredSize for the height in use and shares out what is left according to the alignment. Both
 * walk the children through one filter, so what is measured is also what is placed.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

template <class F>
void ForEachLaidOutChild(const Transform& parent, F&& visit) {
    for (Transform* child : parent.Children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        // A child skipped here takes up no height and no spacing either.
        if (rt && rt->GetGameObject().IsActiveSelf() && !rt->IsDestroyPending()) visit(*rt);
    }
}

// Writes only what differs, so a layout that holds costs no refresh below it.
void Place(RectTransform& rt, Vec2 size, Vec2 anchored) {
    const Vec2 corner{0.0f, 1.0f};
    if (rt.GetAnchorMin() != corner) rt.SetAnchorMin(corner);
    if (rt.GetAnchorMax() != corner) rt.SetAnchorMax(corner);
    if (rt.GetSizeDelta() != size) rt.SetSizeDelta(size);
    if (rt.GetAnchoredPosition() != anchored) rt.SetAnchoredPosition(anchored);
}

}  // namespace

Vec2 VerticalLayoutGroup::PreferredSize() const {
    float width = 0.0f, height = 0.0f;
    int count = 0;
    ForEachLaidOutChild(GetTransform(), [&](RectTransform& child) {
        const Rect r = child.GetRect();
        width = std::max(width, r.width);
        height += r.height;
        ++count;
    });
    // Three children have two gaps; without the test an empty group would lose one spacing.
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return {width + padding.Horizontal(), height + padding.Vertical()};
}

void VerticalLayoutGroup::Arrange() {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return;
    const Rect area = rt->GetRect();
    const float innerWidth = area.width - padding.Horizontal();
    // Negative when the children are too tall; middle or bottom alignment then starts above the
    // top padding. With 40 to spare, middle starts 20 lower.
    const float spare = area.height - PreferredSize().y;
    float y = padding.top;
    if (VerticalPart(childAlignment) == 1) y += spare * 0.5f;
    if (VerticalPart(childAlignment) == 2) y += spare;
    ForEachLaidOutChild(*rt, [&](RectTransform& child) {
        const Rect r = child.GetRect();
        const float w = childControlWidth ? innerWidth : r.width;
        const float h = r.height;
        float x = padding.left;
        if (HorizontalPart(childAlignment) == 1) x += (innerWidth - w) * 0.5f;
        if (HorizontalPart(childAlignment) == 2) x += innerWidth - w;
        const Vec2 pivot = child.GetPivot();
        // y counts down from the top edge while anchored positions grow upward, hence the minus. A
        // child 20 high at y 10 with pivot.y 0.5 lands at -20.
        Place(child, {w, h}, {x + w * pivot.x, -(y + h * (1.0f - pivot.y))});
        y += h + spacing;
    });
}

}  // namespace engine
