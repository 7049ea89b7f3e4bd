/*
 * Turns drags into movement of the content's anchored position and holds the content to the
 * viewport's edges. The drag handlers place the content directly, while LateStep measures the
 * velocity during a drag and hands over to MoveInertia once the finger is up. Both paths ask
 * CalculateOffset how far a proposed position leaves a gap at an edge, and it works on the box
 * that ContentBounds finds in the viewport's units. They share velocity_, dragging_ and the
 * positions taken at the start of a drag, so OnDrag moves nothing until OnBeginDrag has accepted
 * the drag.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards `target`, as editors' smooth-damp does it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for x from 0 up, so a long frame cannot make
    // the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // no overshoot
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// How far a drag past the edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result nears viewSize without reaching it. In a view of 400, a drag 100 past the edge
    // gives 100 * 0.55 / 400 = 0.1375, and (1 - 1 / 1.1375) * 400 is about 48. An empty view
    // leaves early, before the division by its size.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

}  // namespace

RectTransform* ScrollRect::GetViewport() const {
    // The result is null when no viewport is set and the scroll view's own transform is not a
    // rectangle, so callers check it.
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::OnEnable() {
    // Forgetting the last report makes the next step record a fresh baseline without raising the
    // event.
    hasReported_ = false;
    if (Ui* ui = Ui::Find(GetEngine())) ui->AddScrollRect(*this);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    if (Ui* ui = Ui::Find(GetEngine())) ui->RemoveScrollRect(*this);
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* vp = GetViewport();
    if (!c || !vp) return {};
    // The box starts inside out, so the first corner replaces both ends. Taking the four corners
    // gives the enclosing box even when the content is turned or scaled against the viewport.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec3& corner : c->GetWorldCorners()) {
        const Vec3 p = vp->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A content smaller than the view is treated as view-sized, placed by its pivot.
    const Rect view = vp->GetRect();
    const Vec2 pivot = c->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = Along(b.max, axis) - Along(b.min, axis);
        const float excess = Along(view.Size(), axis) - size;
        if (excess <= 0.0f) continue;
        // With a view 300 high, content 100 high and a pivot y of 1, the excess of 200 all goes
        // below, so small content rests against the top edge.
        Along(b.min, axis) -= excess * Along(pivot, axis);
        Along(b.max, axis) += excess * (1.0f - Along(pivot, axis));
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    const RectTransform* vp = GetViewport();
    if (movementType == MovementType::Unrestricted || !vp || !content) return offset;
    const Rect view = vp->GetRect();
    const Bounds b = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // A negative minOffset is a gap at the left or bottom edge, a positive maxOffset one at
        // the right or top. With a view from 0 to 400 and content from 30 to 900, minOffset is
        // -30, and moving the content by -30 closes the gap.
        const float minOffset = Along(view.Min(), axis) - (Along(b.min, axis) + Along(delta, axis));
        const float maxOffset = Along(view.Max(), axis) - (Along(b.max, axis) + Along(delta, axis));
        // Horizontally the left edge wins, vertically the top edge: the start of the list stays in view.
        const bool minFirst = axis == 0;
        if (minFirst && minOffset < -0.001f) Along(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) Along(offset, axis) = maxOffset;
        else if (minOffset < -0.001f) Along(offset, axis) = minOffset;
    }
    return offset;
}

Vec2 ScrollRect::GetNormalizedPosition() const {
    const RectTransform* vp = GetViewport();
    if (!vp || !content) return {};
    const Rect view = vp->GetRect();
    const Bounds b = ContentBounds();
    Vec2 n{};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (Along(b.max, axis) - Along(b.min, axis)) - Along(view.Size(), axis);
        const float from = Along(view.Min(), axis) - Along(b.min, axis);
        // Content 1000 high in a view of 400 has a range of 600; with 150 of it below the view the
        // result is 0.25. It is not clamped, so an elastic overshoot reads below 0 or above 1.
        // Without a range to divide by, it is one end or the other.
        Along(n, axis) = std::fabs(range) > 1e-4f ? from / range : (from > 0.0f ? 1.0f : 0.0f);
    }
    return n;
}

bool ScrollRect::LocalPointer(Vec2 screen, Vec2& local) const {
    const RectTransform* vp = GetViewport();
    return vp && RectTransform::ScreenPointToLocalPointInRectangle(*vp, screen, nullptr, local);
}

void ScrollRect::MoveInertia(RectTransform& c, float dt) {
    const Vec2 start = c.GetAnchoredPosition();
    Vec2 position = start;
    const Vec2 offset = CalculateOffset({});
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Along(velocity_, axis);
        if (!axes[axis]) {
            v = 0.0f;
            continue;
        }
        if (movementType == MovementType::Elastic && Along(offset, axis) != 0.0f) {
            Along(position, axis) = SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), v,
                                               elasticity, dt);
            if (std::fabs(v) < 1.0f) v = 0.0f;
        } else if (inertia) {
            // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a
            // step of 1/60 second keeps about 0.967 of the velocity, and sixty of them keep 0.135.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1.0f) v = 0.0f;
            Along(position, axis) += v * dt;
        } else {
            v = 0.0f;
        }
    }
    // The content has not been moved yet, so the whole step is passed as the delta and whatever
    // would open a gap is taken back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    if (position != start) c.SetAnchoredPosition(position);
}

void ScrollRect::LateStep(float deltaTime) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!dragging_ && deltaTime > 0.0f && (velocity_ != Vec2{} || CalculateOffset({}) != Vec2{})) MoveInertia(*c, deltaTime);
    const Vec2 position = c->GetAnchoredPosition();
    if (dragging_ && inertia && deltaTime > 0.0f) {
        // Blending smooths out uneven pointer samples: at 60 frames a second each step takes about
        // a sixth of the new measurement, and from 0.1 seconds up it takes all of it. What is left
        // at release becomes the flick.
        const Vec2 measured = (position - lastPosition_) / deltaTime;
        const float k = std::min(1.0f, deltaTime * 10.0f);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    lastPosition_ = position;
    ReportMove(*c);
}

void ScrollRect::ReportMove(const RectTransform& c) {
    const Vec2 position = c.GetAnchoredPosition();
    if (!hasReported_) {
        hasReported_ = true;
        reportedPosition_ = position;
        return;
    }
    if (position == reportedPosition_) return;
    // Stored before the event is raised, so a listener that moves the content causes a new report
    // on the next step.
    reportedPosition_ = position;
    GetEngine().RaiseGuarded(*this, "onValueChanged", onValueChanged, GetNormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!draggable || !c || !IsActiveAndEnabled()) return;
    if (!LocalPointer(data.position, pointerStart_)) return;
    contentStart_ = c->GetAnchoredPosition();
    lastPosition_ = contentStart_;
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    Vec2 local;
    if (!dragging_ || !c || !LocalPointer(data.position, local)) return;
    const Vec2 current = c->GetAnchoredPosition();
    const Vec2 delta = local - pointerStart_;
    // Measured from the start of the drag, not from the last event, so the rubber effect does not
    // build up from one event to the next. A locked axis keeps its current place.
    Vec2 position{horizontal ? contentStart_.x + delta.x : current.x, vertical ? contentStart_.y + delta.y : current.y};
    const Vec2 offset = CalculateOffset(position - current);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = GetViewport()->GetRect();
        // The offset has already put the content back on the edge; this lets it out again by the
        // damped amount. The viewport is not null here, since LocalPointer succeeded.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
