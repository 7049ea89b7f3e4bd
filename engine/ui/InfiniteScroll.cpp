/*
 * Recycles a fixed set of rows by lifting the lowest one over the others as the content moves.
 * Init collects the rows, lays them out and subscribes OnScroll; the first OnScroll measures the
 * spacing that all later moves rely on. OnDisable drops the subscription, and only another Init
 * takes it up again.
 */
#include "engine/ui/InfiniteScroll.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// The layout pass skips disabled fitters and groups; left enabled, they would put the moved rows
// back in their places.
void SwitchOffLayout(RectTransform& content) {
    GameObject& o = content.GetGameObject();
    if (auto* fitter = o.GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
    std::vector<VerticalLayoutGroup*> groups;
    o.GetComponents(groups);
    for (VerticalLayoutGroup* g : groups) g->SetEnabled(false);
}

}  // namespace

void InfiniteScroll::Init() {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->GetContent().Get() : nullptr;
    if (!content) return;
    items_.clear();
    for (Transform* child : content->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) items_.emplace_back(rt);
    measured_ = false;
    // The rows are laid out now, once; from here on only this control moves them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Must follow the rebuild, which ignores a layout that is switched off.
    SwitchOffLayout(*content);
    // Keeps a repeated Init from subscribing twice. It uses subscribed_, so the old scroll view is
    // released even if scrollRect now names another.
    Unsubscribe();
    scroll->onValueChanged.Subscribe(this, &InfiniteScroll::OnScroll);
    subscribed_ = scrollRect;
}

void InfiniteScroll::Unsubscribe() {
    if (ScrollRect* s = subscribed_.Get()) s->onValueChanged.Unsubscribe(this, &InfiniteScroll::OnScroll);
    subscribed_.Reset();
}

void InfiniteScroll::OnDisable() { Unsubscribe(); }

void InfiniteScroll::Measure(RectTransform& content) {
    measured_ = true;
    if (items_.size() >= 2 && items_[0] && items_[1])
        spacing_ = Vec2::Distance(items_[0]->GetAnchoredPosition(), items_[1]->GetAnchoredPosition());
    // Six rows 100 apart give a spacing of 100 and a margin of 300. With fewer than two rows the
    // spacing stays as it was, 0 at first, and OnScroll then does nothing.
    margin_ = spacing_ * static_cast<float>(items_.size()) * 0.5f;
    SwitchOffLayout(content);
}

RectTransform* InfiniteScroll::LowestItem(const RectTransform& view, float& y) const {
    RectTransform* lowest = nullptr;
    for (const Handle<RectTransform>& h : items_) {
        RectTransform* item = h.Get();
        if (!item) continue;
        // Compared in the view's space, so the content's own travel counts. The caller's y is
        // written only when a row is found.
        const float at = view.InverseTransformPoint(item->GetPosition()).y;
        if (!lowest || at < y) {
            lowest = item;
            y = at;
        }
    }
    return lowest;
}

void InfiniteScroll::OnScroll(Vec2) {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->GetContent().Get() : nullptr;
    if (!scroll || !content || !scroll->IsVertical()) return;
    if (!measured_) Measure(*content);
    if (spacing_ <= 0.0f) return;  // rows on top of each other: nothing would ever come back up
    const auto* view = dynamic_cast<const RectTransform*>(&scroll->GetTransform());
    if (!view) return;
    const int count = static_cast<int>(items_.size());
    const float lift = spacing_ * static_cast<float>(count);
    // Lowest first, again and again while one is still past the margin.
    float y = 0.0f;
    while (RectTransform* lowest = LowestItem(*view, y)) {
        // With six rows 100 apart and unscaled content, a row at -1000 goes to -400, then to 200,
        // and is then within the margin of 300. The positive lift is what brings the loop to an
        // end.
        if (y >= -margin_) break;
        GetEngine().RaiseGuarded(*this, "OnSlotShifted", OnSlotShifted);
        Vec2 p = lowest->GetAnchoredPosition();
        p.y += lift;
        lowest->SetAnchoredPosition(p);
        // Picks the child by index, not the lifted row itself, so the child order has to match the
        // rows from top to bottom. Children placed after the rows keep their place.
        if (content->ChildCount() >= count) content->GetChild(count - 1).SetSiblingIndex(0);
    }
}

}  // namespace engine
