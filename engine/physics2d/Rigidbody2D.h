#pragma once
// A 2D rigid body: moves its object (x, y and the angle about z; z is kept)
// and carries the colliders of its object and of children without a body of
// their own. Its mass is a field applied after every change of its shapes,
// so a body whose colliders are all off still falls and takes impulses.

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
BRIM_ENUM_NAMES(RigidbodyType2D, "Dynamic", "Kinematic", "Static")

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D GetBodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] float GetMass() const { return mass; }
    void SetMass(float value);  // kilograms; values <= 0 are taken as 1e-4

    // World units per second.
    [[nodiscard]] Vec2 GetVelocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Multiplies the world's gravity for this body; changing it wakes the body.
    [[nodiscard]] float GetGravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    [[nodiscard]] bool GetFreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool freeze);
    [[nodiscard]] float GetDrag() const { return drag; }
    void SetDrag(float value);
    [[nodiscard]] float GetAngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    // A force acts through the next step; an impulse changes the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Sleeping stops the body (Box2D zeroes its velocity) until something wakes it.
    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;
    [[nodiscard]] bool IsAwake() const { return !IsSleeping(); }

    // Drive the body to a world position / an angle in degrees about z in the
    // next step, with the velocity that brings it there: a kinematic body moved
    // this way carries what rests on it, then stops there unless moved again.
    // Without a body yet, the object is placed at once. Tweens of the transform
    // of a kinematic body move it this way; other transform writes teleport it.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    // The body's place in the world (equal to the object's x and y between steps,
    // except while it is driven to a tween's value).
    [[nodiscard]] Vec2 GetPosition() const;
    // Degrees about z.
    [[nodiscard]] float GetRotation() const;
    // Whether the body is in the simulation (its object active, the component enabled).
    [[nodiscard]] bool IsSimulated() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDestroyRequested() override;
    void OnTransformChanged() override;

private:
    friend class Collider2D;
    friend class Physics2D;

    b2Body& EnsureBody(Physics2D& physics);
    void ReleaseBody();
    void ApplyMassData();
    void ApplySettings();
    void AdoptColliders();
    void WriteBack();  // after a step: the body's pose into the transform

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool bullet = false;  // continuous collision against other moving bodies

    b2Body* body_ = nullptr;  // created on first need, owned through the world
    bool writingBack_ = false;
    Vec2 written_{};           // pose of the last write-back, to skip bodies at rest
    float writtenAngle_ = 0.0f;
    bool hasWritten_ = false;
    Vec2 velocity_{};          // kept while there is no body
    float angularVelocity_ = 0.0f;
    std::vector<Handle<Collider2D>> colliders_;  // riding on this body
};

}  // namespace engine
