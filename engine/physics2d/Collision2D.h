#pragma once
// What a collision hook receives: the other party and the contact, seen from
// the receiving object. Valid for the call; keep the handles, not the struct.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <span>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    static constexpr int kMaxPoints = 4;

    Handle<Collider2D> collider;         // the other collider
    Handle<Collider2D> otherCollider;    // the receiving object's own collider
    Handle<Rigidbody2D> rigidbody;       // the other collider's body; empty for a plain static collider
    Handle<Rigidbody2D> otherRigidbody;  // the receiving collider's body, if any
    Vec2 normal{};                       // unit normal pointing from the other collider towards the receiver
    Vec2 relativeVelocity{};             // the other body's velocity minus the receiver's, units per second
    std::array<Vec2, kMaxPoints> points{};  // world contact points
    int pointCount = 0;

    [[nodiscard]] std::span<const Vec2> Contacts() const {
        return {points.data(), static_cast<std::size_t>(pointCount)};
    }
    // The other collider's object and transform.
    [[nodiscard]] GameObject& GetGameObject() const;
    [[nodiscard]] Transform& GetTransform() const;
};

}  // namespace engine
