#pragma once
// A 3D rigid body: moves its object (position and rotation) under gravity and
// contacts. The solid colliders of its own object make up its shape; with none
// it still falls, meeting nothing. Writing the transform moves the body at
// once; after each step a moving body writes its pose back.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;
class btSphereShape;

namespace engine {

class Collider3D;
class Physics3D;

class Rigidbody3D : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody3D>& t);
    Rigidbody3D();
    ~Rigidbody3D() override;

    // Kilograms; values <= 0 are taken as 1e-4.
    [[nodiscard]] float GetMass() const { return mass; }
    void SetMass(float value);
    // World units per second. Setting it wakes the body.
    [[nodiscard]] Vec3 GetVelocity() const;
    void SetVelocity(Vec3 velocity);
    // Degrees per second about each world axis.
    [[nodiscard]] Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    // Whether the world's gravity pulls this body (default true).
    [[nodiscard]] bool GetUseGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    // A kinematic body is moved only through its transform and pushes dynamic bodies.
    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    // Share of the velocity (and angular velocity) lost per second, 0 to 1.
    [[nodiscard]] float GetDrag() const { return drag; }
    void SetDrag(float value);
    [[nodiscard]] float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    // Bullet puts a body at rest to sleep; velocity, gravity and transform writes wake it.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

    // Enabled on an active object and not being destroyed.
    [[nodiscard]] bool IsInWorld() const { return inWorld_; }
    // The colliders that make up the body's shape now.
    [[nodiscard]] int GetColliderCount() const { return static_cast<int>(riders_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDestroyRequested() override;
    void OnTransformChanged() override;

private:
    friend class Collider3D;
    friend class Physics3D;

    btRigidBody& EnsureBody();
    void EnterWorld();
    void LeaveWorld();
    // Sets the shape and settings and adds the body; Rejoin removes it first.
    void Join(Physics3D& physics);
    void Rejoin();
    void ApplyMass();
    void ApplyGravity();
    void WriteBack();  // after a step: the body's pose into the transform
    // Colliders of this object re-decide whether to ride on or follow the body.
    void ReattachColliders();
    void AddRider(Collider3D& collider);
    void RemoveRider(Collider3D& collider);
    void RebuildShape();
    [[nodiscard]] Collider3D* RiderAt(int childIndex) const;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    std::unique_ptr<btCompoundShape> compound_;   // the riders' shapes, not owned by it
    std::unique_ptr<btSphereShape> placeholder_;  // Bullet wants a shape even with no collider
    std::unique_ptr<btRigidBody> body_;           // made on first need, kept while out of the world
    std::vector<Handle<Collider3D>> riders_;      // index = child index in compound_
    bool inWorld_ = false;
    bool writingBack_ = false;
};

}  // namespace engine
