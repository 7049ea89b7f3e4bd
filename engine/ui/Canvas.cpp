/*
 * Pins a root canvas to the logical screen and registers enabled canvases with the Ui subsystem,
 * if the engine has one. Nested canvases register too, but keep their own rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogicalScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const Transform* t = GetTransform().GetParent(); t; t = t->GetParent())
        if (t->GetGameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitScreen() {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt || !IsRootCanvas()) return;
    const Vec2 screen{static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight)};
    const Vec2 centre = screen * 0.5f;
    // Written only when they differ, so a canvas that holds still costs nothing.
    if (rt->GetPivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // With both anchors on one point nothing stretches, so the size delta set next is the whole
    // size.
    if (rt->GetAnchorMin() != rt->GetAnchorMax()) rt->SetAnchorMax(rt->GetAnchorMin());
    if (rt->GetSizeDelta() != screen) rt->SetSizeDelta(screen);
    const Vec3 at = rt->GetPosition();
    // A 1080 x 2340 screen gives (540, 1170); z is kept.
    if (at.x != centre.x || at.y != centre.y) rt->SetPosition({centre.x, centre.y, at.z});
}

void Canvas::Awake() { FitScreen(); }

void Canvas::OnEnable() {
    if (Ui* ui = Ui::Find(GetEngine())) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (Ui* ui = Ui::Find(GetEngine())) ui->RemoveCanvas(*this);
}

}  // namespace engine
