#pragma once
// The transform of a UI element: a rectangle placed against its parent's
// rectangle by anchors (fractions of the parent), a pivot (a fraction of its
// own rectangle), an anchored position (the pivot's offset from the anchor
// point) and a size delta (the size beyond the anchors' span).
//
// Under a screen canvas a UI element's world position is its point on the
// screen, in logical pixels. The anchored values are the element's truth: the
// local position is derived from them whenever they or the parent's rectangle
// change. Writing the local or world position (a move tween, a reparent that
// keeps the world position) derives the anchored position from the new place
// instead; a reparent that keeps the local values keeps the anchored position
// (unless the element did not move at all: then it stays where it is).
// Under a parent without a rectangle the anchor point is the parent's origin.

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

class Camera;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    static void Reflect(TypeBuilder<RectTransform>& t) {
        t.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    }

    [[nodiscard]] Vec2 GetAnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 v);
    [[nodiscard]] Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 v);
    [[nodiscard]] Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 v);
    // The pivot's offset from the anchor point, in the parent's units.
    [[nodiscard]] Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 v);
    [[nodiscard]] Vec3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 v);
    // The size beyond the span of the anchors (the size itself when the anchors meet).
    [[nodiscard]] Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 v);
    // Corner offsets from the anchors: lower left and upper right.
    [[nodiscard]] Vec2 GetOffsetMin() const;
    void SetOffsetMin(Vec2 v);
    [[nodiscard]] Vec2 GetOffsetMax() const;
    void SetOffsetMax(Vec2 v);

    // The rectangle in its own units, relative to the pivot.
    [[nodiscard]] Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    [[nodiscard]] std::array<Vec3, 4> GetWorldCorners() const;
    // Sets the size along one axis, keeping the anchors (the size delta changes).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and places the rectangle `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The parent's rectangle when the parent is a UI element, else nullptr.
    [[nodiscard]] RectTransform* GetParentRect() const;

    // A screen point (logical pixels) onto the plane of `rect`. Through
    // `camera`, the point on the camera's ray; without one (a screen canvas),
    // the point straight behind the screen point. False when the ray runs
    // along the plane.
    [[nodiscard]] static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                                 const Camera* camera, Vec3& worldPoint);
    // The same point in the rectangle's own units (relative to its pivot).
    [[nodiscard]] static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                                 const Camera* camera, Vec2& localPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                           const Camera* camera = nullptr);

    // Recomputes the local position from the anchored values, here and below.
    // Loaders and copies set the fields directly and call this afterwards.
    void Refresh();

    void Awake() override;

protected:
    void OnPlacementChanged() override;

private:
    [[nodiscard]] Vec2 AnchorReference() const;  // the anchor point, in the parent's local units
    void PushLocal();
    void RefreshChildren();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Not editor data: what this rectangle last wrote into its local position.
    bool synced_ = false;
    bool writing_ = false;
    Vec2 syncedLocal_{};
    Vec3 syncedWorld_{};  // where that put it (a reparent that keeps it there is told apart by it)
    const Transform* syncedParent_ = nullptr;
};

}  // namespace engine
