#pragma once
// Base of the 3D colliders. A collider enters the world when it is enabled on
// an active object and leaves it when disabled, deactivated or the moment its
// destruction is requested. A solid collider on an object with a Rigidbody3D
// is part of that body's shape and moves with it; any other collider (a
// trigger, a mesh, or one on an object without a body) is a collision object
// of its own that follows its object's transform: static without a body,
// kinematic beside one. Shapes follow the object's world scale.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Physics3D;
class Rigidbody3D;

class Collider3D : public Component {
public:
    static void Reflect(TypeBuilder<Collider3D>& t);
    Collider3D();
    ~Collider3D() override;

    // A trigger reports entries (OnTriggerEnter) and pushes nothing.
    [[nodiscard]] bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    // The body of this collider's object, when it has one in the world.
    [[nodiscard]] Rigidbody3D* GetAttachedRigidbody() const;
    // Enabled on an active object and not being destroyed.
    [[nodiscard]] bool IsInWorld() const { return inWorld_; }
    // Whether the collider has a shape in the world now (a mesh without triangles has none).
    [[nodiscard]] bool HasShape() const { return shape_ != nullptr; }

    // The collider behind a Bullet collision object: the collider itself, or for
    // a body the rider at `childIndex` of its shape (the first when out of range).
    [[nodiscard]] static Collider3D* FromBullet(const btCollisionObject& object, int childIndex, std::uint32_t epoch);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDestroyRequested() override;
    void OnTransformChanged() override;

protected:
    // A new shape for the object's world scale `scale`, around the shape's
    // centre; nullptr when the collider has no shape now.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) = 0;
    // Where the shape sits in the object's local space (before scale).
    [[nodiscard]] virtual Vec3 ShapeCenter() const { return {}; }
    // Whether the shape can be part of a moving body (Bullet's triangle meshes cannot).
    [[nodiscard]] virtual bool CanRide() const { return true; }
    // Call after a geometry field changed: the shape is rebuilt.
    void ShapeChanged();

private:
    friend class Rigidbody3D;

    void EnterWorld();
    void LeaveWorld();
    // Onto the body of the object, or as a collision object of its own.
    void Attach(Physics3D& physics);
    void Detach(Physics3D& physics);
    // The body this collider should ride on or follow came or went.
    void Reattach();
    [[nodiscard]] Rigidbody3D* FindRigidbody() const;
    [[nodiscard]] bool WantsToRide(const Rigidbody3D* body) const { return body && !isTrigger && CanRide(); }
    void PlaceOwnObject();
    [[nodiscard]] Vec3 ScaledCenter() const;

    bool isTrigger = false;

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // when it is not part of a body's shape
    Handle<Rigidbody3D> body_;                   // the body it rides on or follows
    bool riding_ = false;
    bool inWorld_ = false;
    Vec3 builtScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
