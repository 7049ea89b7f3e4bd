#pragma once
// Conversions between our math types and Bullet's, and the tag every Bullet
// collision object carries: the ObjectId of the component that owns it (slot
// and generation in the two user indices, the kind in the third), never a
// pointer. The epoch is the world's own engine.

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics3d {

[[nodiscard]] inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
[[nodiscard]] inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
[[nodiscard]] inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

// Who owns a collision object: a rigid body (its shape holds the colliders
// riding on it) or a collider with an object of its own.
enum class OwnerKind : int { None = 0, Body = 1, Collider = 2 };

inline void Tag(btCollisionObject& object, ObjectId id, OwnerKind kind) {
    object.setUserIndex(static_cast<int>(id.slot));
    object.setUserIndex2(static_cast<int>(id.generation));
    object.setUserIndex3(static_cast<int>(kind));
}

// Objects Bullet made itself (or untagged ones) read as None.
[[nodiscard]] inline OwnerKind KindOf(const btCollisionObject& object) {
    const int kind = object.getUserIndex3();
    return kind == 1 || kind == 2 ? static_cast<OwnerKind>(kind) : OwnerKind::None;
}

[[nodiscard]] inline ObjectId OwnerOf(const btCollisionObject& object, std::uint32_t epoch) {
    if (KindOf(object) == OwnerKind::None) return {};
    return ObjectId{static_cast<std::uint32_t>(object.getUserIndex()), static_cast<std::uint32_t>(object.getUserIndex2()), epoch};
}

}  // namespace engine::physics3d
