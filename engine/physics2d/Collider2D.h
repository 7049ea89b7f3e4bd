#pragma once
// Base of the 2D colliders. A collider enters the physics world when it is
// enabled on an active object and leaves it when disabled, deactivated or
// when its destruction is requested. It rides on the Rigidbody2D of its object
// or of the nearest ancestor that has one; without any, it is a static shape
// with a static body of its own placed at its object, which turns kinematic
// the first time a tween moves the object (so a tweened bar carries balls).

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Bounds2D.h"
#include "engine/physics2d/PhysicsId.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/ShapeFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
public:
    static void Reflect(TypeBuilder<Collider2D>& t);
    ~Collider2D() override;

    // A trigger (sensor) reports entry and exit and pushes nothing.
    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    // Shifts the shape in the object's local space (before its scale).
    [[nodiscard]] Vec2 GetOffset() const { return offset; }
    void SetOffset(Vec2 value);
    // Friction and bounciness; none means friction 0.4, bounciness 0.
    [[nodiscard]] const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // The exact world extent of the shape (not Box2D's padded box).
    [[nodiscard]] Bounds2D GetBounds() const { return ComputeBounds(); }
    // The body this collider moves with; nullptr for a plain static collider or out of the world.
    [[nodiscard]] Rigidbody2D* GetAttachedRigidbody() const;
    [[nodiscard]] Handle<Rigidbody2D> GetAttachedRigidbodyHandle() const { return attachedBody_; }
    // Enabled on an active object and not being destroyed.
    [[nodiscard]] bool IsInWorld() const { return inWorld_; }
    // Whether the shape covers `worldPoint`; edges never do.
    [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;
    // Box2D fixtures this collider has now (an edge has two per segment, one per side).
    [[nodiscard]] int GetShapeCount() const { return static_cast<int>(fixtures_.size()); }
    // The collider whose id a fixture carries, or nullptr once it is gone.
    [[nodiscard]] static Collider2D* FromUserData(physics2d::PackedId packed, std::uint32_t epoch);
    // The same in the world's own registry, without finding the registry by epoch first.
    [[nodiscard]] static Collider2D* FromUserData(physics2d::PackedId packed, const ObjectRegistry& registry) {
        return static_cast<Collider2D*>(registry.Find(physics2d::UnpackId(packed, registry.Epoch())));
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDestroyRequested() override;
    void OnTransformChanged() override;
    void OnLayerChanged() override;

protected:
    // Adds this collider's shapes to `body`, mapped into the body's frame by `frame`.
    virtual void CreateShapes(b2Body& body, const ShapeFrame& frame) = 0;
    // Removes every fixture of this collider from `body`.
    virtual void DestroyShapes(b2Body& body);
    // World bounds of the geometry through the object's transform.
    [[nodiscard]] virtual Bounds2D ComputeBounds() const = 0;

    // A fixture of this collider: trigger flag, material and owner id applied.
    b2Fixture* AddFixture(b2Body& body, const b2Shape& shape);
    // Call after a geometry field changed: rebuilds the shapes and wakes bodies nearby.
    void ShapeChanged();
    // Call after fixtures were added or removed by hand: applies the body's mass, updates the bounds.
    void FixturesChanged();
    // Wakes every body whose shapes overlap `bounds`.
    void WakeAround(const Bounds2D& bounds) const;
    [[nodiscard]] b2Body* CurrentBody() const { return body_; }
    [[nodiscard]] const ShapeFrame& CurrentFrame() const { return frame_; }

    std::vector<b2Fixture*> fixtures_;  // owned by the body; removed only through it

private:
    friend class Rigidbody2D;

    void EnterWorld();
    void LeaveWorld();
    void Attach(Physics2D& physics);
    void Detach(Physics2D& physics);
    // The body this collider should ride on changed (one came or went).
    void Reattach();
    [[nodiscard]] Rigidbody2D* FindRigidbody() const;
    [[nodiscard]] ShapeFrame FrameFor(const b2Body& body, const Rigidbody2D* rigidbody) const;
    void ApplyMaterial();
    // Our own body follows the object: teleported, or driven by a tween.
    void MoveOwnBody();

    bool isTrigger = false;
    Vec2 offset{};
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

    Handle<Rigidbody2D> attachedBody_;
    b2Body* body_ = nullptr;  // the body carrying the fixtures, ours or the rigidbody's
    bool ownsBody_ = false;
    bool inWorld_ = false;
    ShapeFrame frame_;
    Bounds2D lastBounds_;
};

}  // namespace engine
