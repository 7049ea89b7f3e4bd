/*
 * Walks the subtree twice, and all fitting ends before any arranging starts, so groups work with
 * final fitted sizes. Both walks skip a child's whole branch when that child is inactive or about
 * to be destroyed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

bool Live(const GameObject& o) { return o.IsActiveInHierarchy() && !o.IsDestroyPending(); }

void FitSizes(Transform& t, TextCache* text) {
    for (Transform* child : t.Children())
        if (Live(child->GetGameObject())) FitSizes(*child, text);
    // A disabled fitter is passed over, but its children have already been fitted; Arrange treats
    // disabled groups the same way.
    if (auto* fitter = t.GetGameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->IsEnabled())
        fitter->Fit(text);
}

void Arrange(Transform& t) {
    if (auto* group = t.GetGameObject().GetComponent<VerticalLayoutGroup>(); group && group->IsEnabled())
        group->Arrange();
    for (Transform* child : t.Children())
        if (Live(child->GetGameObject())) Arrange(*child);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root, TextCache* text) {
    if (!Live(root.GetGameObject())) return;
    FitSizes(root, text);
    Arrange(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Ui* ui = Ui::Find(root.GetEngine());
    // Without a Ui the fitters get a null text cache.
    Rebuild(root, ui ? ui->GetTextCache() : nullptr);
}

}  // namespace engine
