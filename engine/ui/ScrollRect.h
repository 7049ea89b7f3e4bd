#pragma once
// A scroll view: a finger dragging over it moves its content (a child
// rectangle of the viewport), and a flick keeps it moving with inertia. Its
// movement type keeps the content inside the viewport (clamped, or elastic
// with a spring back) or lets it go anywhere (unrestricted); with `draggable`
// off and no inertia it only moves when code or a tween moves the content.
// Clipping to the viewport comes from a RectMask2D on the viewport.
//
// After tweens, once a frame, it reports onValueChanged when the content's
// anchored position differs from the last report (never on its first frame).

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
BRIM_ENUM_NAMES(MovementType, "Unrestricted", "Elastic", "Clamped")

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Reflect(TypeBuilder<ScrollRect>& t) {
        t.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("draggable", &ScrollRect::draggable);
    }

    [[nodiscard]] Handle<RectTransform> GetContent() const { return content; }
    void SetContent(Handle<RectTransform> c) { content = c; }
    // The viewport, or the scroll view's own rectangle when none is set.
    [[nodiscard]] RectTransform* GetViewport() const;
    void SetViewport(Handle<RectTransform> v) { viewport = v; }
    [[nodiscard]] bool IsVertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    [[nodiscard]] bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool on) { horizontal = on; }
    [[nodiscard]] MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType m) { movementType = m; }
    [[nodiscard]] bool HasInertia() const { return inertia; }
    void SetInertia(bool on) { inertia = on; }
    [[nodiscard]] bool IsDraggable() const { return draggable; }
    void SetDraggable(bool on) { draggable = on; }
    [[nodiscard]] Vec2 GetVelocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the bottom (left) of the scroll range, 1 at the top (right).
    [[nodiscard]] Vec2 GetNormalizedPosition() const;

    // Raised with the normalized position when the content moved (see above).
    Event<Vec2> onValueChanged;

    // The UI's frame step: inertia and spring back, then the moved report.
    void LateStep(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    [[nodiscard]] Bounds ContentBounds() const;   // in the viewport's units
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    [[nodiscard]] bool LocalPointer(Vec2 screen, Vec2& local) const;
    void MoveInertia(RectTransform& c, float dt);
    void ReportMove(const RectTransform& c);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after a second
    bool draggable = true;

    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 lastPosition_{};      // for the velocity of a drag
    bool hasReported_ = false; // false until the first frame step after enabling
    Vec2 reportedPosition_{};
};

}  // namespace engine
