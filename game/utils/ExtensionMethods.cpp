/*
 * Reads a current value, swaps in the components the caller gave and writes the whole back, for
 * world positions, size deltas and anchored positions. The child helpers work from a copied list,
 * so changes to the hierarchy do not disturb their loops.
 */
#include "game/utils/ExtensionMethods.h"

namespace VornGames::Utils {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

Vec3 ExtensionMethods::GetAxisPosition(Vec3 original, Axis x, Axis y, Axis z) {
    // Only an absent axis falls back to the original; a given 0 is a real value and replaces it.
    return {x.value_or(original.x), y.value_or(original.y), z.value_or(original.z)};
}

void ExtensionMethods::ChangeAxisPos(Transform& original, Axis x, Axis y, Axis z) {
    original.SetPosition(GetAxisPosition(original.GetPosition(), x, y, z));
}

// Only y is given, so (3, 5, 7) becomes (3, 0, 7).
void ExtensionMethods::ChangeAxisPosFlat(Transform& original) { ChangeAxisPos(original, std::nullopt, 0.0f); }

Vec3 ExtensionMethods::GetDirectionBetween(const Transform& source, const Transform& target) {
    const Vec3 offset = target.GetPosition() - source.GetPosition();
    const float distance = offset.Length();
    // Guards the division below, which has no usable direction to give when the two points
    // coincide.
    if (distance <= 0.00001f) return {};
    return offset / distance;
}

void ExtensionMethods::ResetTransformation(Transform& original) {
    // Position and rotation are set in world space but the scale is local, so under a scaled
    // parent the world size is not 1.
    original.SetPositionAndRotation({0.0f, 0.0f, 0.0f}, Quat::Identity());
    original.SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ExtensionMethods::ChangeRectTransformSizeDelta(engine::RectTransform& original, Axis sizeDeltaX, Axis sizeDeltaY) {
    const engine::Vec2 current = original.GetSizeDelta();
    original.SetSizeDelta({sizeDeltaX.value_or(current.x), sizeDeltaY.value_or(current.y)});
}

void ExtensionMethods::ChangeRectTransformAnchoredPosition(engine::RectTransform& original, Axis anchoredPosX,
                                                           Axis anchoredPosY) {
    const engine::Vec2 current = original.GetAnchoredPosition();
    original.SetAnchoredPosition({anchoredPosX.value_or(current.x), anchoredPosY.value_or(current.y)});
}

void ExtensionMethods::SpawnAndSetParent(Transform& /*original*/, Transform& parent, const engine::GameObject& go,
                                         Vec3 pos, Quat rotation) {
    parent.GetEngine().Instantiate(go, pos, rotation, &parent);
}

void ExtensionMethods::DestroyChildren(Transform& transform) {
    engine::Engine& engine = transform.GetEngine();
    // Destruction is a request: the children stay in the hierarchy until the end of the frame.
    const std::vector<Transform*> children = transform.Children();
    // The index is tested before it is lowered, so the unsigned count runs from size - 1 to 0 and
    // an empty list skips the loop.
    for (std::size_t i = children.size(); i-- > 0;) engine.Destroy(&children[i]->GetGameObject());
}

void ExtensionMethods::MoveChildren(engine::GameObject& from, engine::GameObject& to) {
    // Each re-parenting shortens from's child list, so walk a snapshot.
    const std::vector<Transform*> snapshot = from.GetTransform().Children();
    for (Transform* child : snapshot) child->SetParent(&to.GetTransform(), true);
}

}  // namespace VornGames::Utils
