#pragma once
// Endless vertical list on a scroll view with a fixed set of rows: when the
// content moves, every row that has gone more than half the list's height
// below the scroll view's pivot is moved up by the whole list's height and
// made the content's first child, so the same rows keep filling the view
// while the content travels downwards any distance.
//
// Init takes the content's children as the rows (in child order). The row
// spacing is measured on the first movement, from the first two rows. The
// content's layout group and size fitter are laid out once at Init and then
// switched off, so the rows' own moves stick and a row added to the content
// later (a player's row dropped into the list) does not re-lay the others.
// Before each move OnSlotShifted is raised, while the row to move is still the
// content's last child; a row still past the margin after one move is moved
// again, so even a jump of many list heights in one frame leaves no gap.

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace engine {

class InfiniteScroll : public Component {
public:
    static void Reflect(TypeBuilder<InfiniteScroll>& t) { t.Field("scrollRect", &InfiniteScroll::scrollRect); }

    // Takes the content's current children as the rows and starts following the scroll view.
    void Init();

    [[nodiscard]] int ItemCount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] float Spacing() const { return spacing_; }
    [[nodiscard]] float Margin() const { return margin_; }
    [[nodiscard]] bool HasMeasured() const { return measured_; }

    // Raised just before a row is moved from the bottom to the top.
    Event<> OnSlotShifted;

    void OnDisable() override;

private:
    void OnScroll(Vec2 normalizedPosition);
    void Measure(RectTransform& content);
    [[nodiscard]] RectTransform* LowestItem(const RectTransform& view, float& y) const;
    void Unsubscribe();

    Handle<ScrollRect> scrollRect;  // by default the scroll view on the same object
    std::vector<Handle<RectTransform>> items_;
    Handle<ScrollRect> subscribed_;
    bool measured_ = false;
    float spacing_ = 0.0f;
    float margin_ = 0.0f;
};

}  // namespace engine
