/*
 * Keeps a component, its transform and a Box2D body in step. Fields and cached velocities hold the
 * state while there is no body; EnsureBody copies them into a new one and ReleaseBody saves the
 * velocities again. Enabling makes the body and adopts colliders, disabling only switches it off,
 * and destruction releases it. Transform writes reach the body through OnTransformChanged, and
 * after each step Physics2D calls WriteBack for the other direction. Angles are degrees at this
 * interface and radians in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsId.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Floor for the mass: AddForce divides by it, and Box2D would take a mass of zero or less as 1.
constexpr float kMinMass = 1.0e-4f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    // Dynamic, and any value outside the enum, ends here.
    return b2_dynamicBody;
}

// Angle in (-pi, pi], to compare a body's unbounded angle with a transform's.
float WrapAngle(float radians) {
    // The remainder lies in [-pi, pi], so -pi is folded onto pi to give a half turn one value. 270
    // degrees becomes -90.
    float a = std::remainder(radians, 2.0f * kPi);
    if (a <= -kPi) a += 2.0f * kPi;
    return a;
}

}  // namespace

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("bullet", &Rigidbody2D::bullet);
}

Rigidbody2D::~Rigidbody2D() { ReleaseBody(); }

// ---------------------------------------------------------------- the body

b2Body& Rigidbody2D::EnsureBody(Physics2D& physics) {
    // One body at a time: repeated calls return the same one and leave its settings alone.
    if (body_) return *body_;
    const Transform& t = GetTransform();
    const Vec3 p = t.GetPosition();
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = t.GetRotation().ZAngle() * kDeg2Rad;
    // Velocities set before the body existed, or saved by ReleaseBody, carry over.
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    // A body made for an inactive component starts disabled, and OnEnable switches it on.
    def.enabled = IsActiveAndEnabled() && !IsDestroyPending();
    // Physics2D::WriteBack finds this component again through the packed id.
    def.userData.pointer = physics2d::PackId(Id());
    body_ = physics.GetWorld().CreateBody(&def);
    ApplySettings();
    ApplyMassData();
    // Writing the transform moves the body at once.
    GetTransform().AddListener(*this);
    return *body_;
}

void Rigidbody2D::ReleaseBody() {
    if (!body_) return;
    // Without the subsystem there is no world to remove the body from, so the pointer is only
    // dropped.
    Physics2D* physics = GetEngine().GetSubsystem<Physics2D>();
    // Colliders take their fixtures off first, then find another body if they stay.
    const std::vector<Handle<Collider2D>> riders = colliders_;
    for (const auto& h : riders)
        if (Collider2D* c = h.Get(); c && physics) c->Detach(*physics);
    colliders_.clear();
    // Read before DestroyBody frees the body, so that a later EnsureBody can resume with the same
    // motion.
    const b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    if (physics) physics->DestroyBody(body_);
    // Cleared before the colliders reattach, so calls back into this component see no body rather
    // than a freed one.
    body_ = nullptr;
    for (const auto& h : riders)
        if (Collider2D* c = h.Get(); c && c->IsInWorld() && !c->IsDestroyPending()) c->Reattach();
}

// Needs a body. Run ApplyMassData afterwards, since SetFixedRotation can make Box2D recompute the
// mass from density.
void Rigidbody2D::ApplySettings() {
    body_->SetGravityScale(gravityScale);
    body_->SetLinearDamping(drag);
    body_->SetAngularDamping(angularDrag);
    body_->SetBullet(bullet);
    body_->SetFixedRotation(freezeRotation);
}

void Rigidbody2D::ApplyMassData() {
    // Box2D derives mass from fixture density and gives a body without dense
    // fixtures no mass at all (no gravity, impulses ignored). Keep Box2D's
    // centre and inertia shape, scaled to the mass field.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Start from the fixtures' own figures, or the scaling below would build on the result of the
    // last call.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float m = std::max(mass, kMinMass);
    b2MassData out;
    out.mass = m;
    if (md.mass > 0.0f) {
        // Box2D gives inertia about the body's origin, so move it to the centre, scale it and move
        // it back. With mass 2, inertia 10 and the centre 1 away, the centre inertia is 8; a mass
        // field of 4 gives 8 * 2 + 4 * 1 = 20.
        const float atCenter = md.I - md.mass * b2Dot(md.center, md.center);
        out.center = md.center;
        out.I = atCenter * (m / md.mass) + m * b2Dot(md.center, md.center);
    } else {
        // With no inertia, torques do not turn the body.
        out.center.SetZero();
        out.I = 0.0f;
    }
    body_->SetMassData(&out);
}

void Rigidbody2D::AdoptColliders() {
    // Colliders of this object and its children that entered the world before
    // this body existed (or while it was gone) move onto it.
    std::vector<Collider2D*> found;
    GetGameObject().GetComponentsInChildren<Collider2D>(found);
    for (Collider2D* c : found) {
        // Skips colliders that belong to another Rigidbody2D or already ride on this one.
        if (!c->IsInWorld() || c->FindRigidbody() != this || c->attachedBody_.Get() == this) continue;
        c->Reattach();
    }
}

void Rigidbody2D::WriteBack() {
    // Box2D moved the body: put x, y and the angle on the transform, keep z,
    // and do not tell this body about its own write.
    const b2Vec2 p = body_->GetPosition();
    const float angle = body_->GetAngle();
    // A body that has not moved since the last write leaves the transform and its listeners alone.
    if (hasWritten_ && written_.x == p.x && written_.y == p.y && writtenAngle_ == angle) return;
    hasWritten_ = true;
    written_ = {p.x, p.y};
    writtenAngle_ = angle;
    Transform& t = GetTransform();
    const float z = t.GetPosition().z;
    writingBack_ = true;
    // A turn about z is the quaternion (0, 0, sin(a/2), cos(a/2)): 90 degrees gives about 0.707
    // for both.
    const float half = 0.5f * angle;
    t.SetWorldSilently({p.x, p.y, z}, Quat{0.0f, 0.0f, std::sin(half), std::cos(half)}, this);
    writingBack_ = false;
}

// ---------------------------------------------------------------- hooks

void Rigidbody2D::OnEnable() {
    Physics2D& physics = Physics2D::Of(GetEngine());
    EnsureBody(physics).SetEnabled(true);
    AdoptColliders();
}

void Rigidbody2D::OnDisable() {
    // The body keeps its velocity and fixtures for the next OnEnable.
    if (body_) body_->SetEnabled(false);
}

// Takes the body out of the world at the request already; later releases return early if none is
// left.
void Rigidbody2D::OnDestroyRequested() { ReleaseBody(); }

void Rigidbody2D::OnDestroy() { ReleaseBody(); }

void Rigidbody2D::OnTransformChanged() {
    if (!body_ || writingBack_) return;
    const Transform& t = GetTransform();
    const Vec3 p = t.GetPosition();
    const float angle = t.GetRotation().ZAngle() * kDeg2Rad;
    Physics2D& physics = Physics2D::Of(GetEngine());
    if (bodyType == RigidbodyType2D::Kinematic && t.IsInMotion()) {
        // A tween turning a bar: give the body the velocity, so what rests on it rides along.
        physics.FollowBody(*body_, p.XY(), angle);
        return;
    }
    // Any other write is a teleport, and a pending move would drag the body away from it.
    physics.CancelMove(*body_);
    const b2Vec2 now = body_->GetPosition();
    // A write that changes only z stops here and does not wake the body. Angles are wrapped
    // because the body's keeps counting past a full turn.
    if (now.x == p.x && now.y == p.y && WrapAngle(body_->GetAngle()) == WrapAngle(angle)) return;
    body_->SetTransform({p.x, p.y}, angle);
    body_->SetAwake(true);  // SetTransform leaves a sleeping body asleep
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!body_) {
        GetTransform().SetPosition({position.x, position.y, GetTransform().GetPosition().z});
        return;
    }
    Physics2D::Of(GetEngine()).MoveBody(*body_, position, std::nullopt);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) {
        // Replaces the whole rotation, so any tilt about x or y is lost.
        GetTransform().SetRotation(Quat::Euler(0.0f, 0.0f, degrees));
        return;
    }
    Physics2D::Of(GetEngine()).MoveBody(*body_, std::nullopt, degrees * kDeg2Rad);
}

// ---------------------------------------------------------------- settings

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // SetType makes Box2D recompute the mass from density, so the mass field is applied again.
    ApplyMassData();
}

void Rigidbody2D::SetMass(float value) {
    mass = std::max(value, kMinMass);
    ApplyMassData();
}

Vec2 Rigidbody2D::GetVelocity() const {
    // Once a body exists its own velocity counts; velocity_ is stale until ReleaseBody refreshes
    // it.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::GetAngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    body_->SetAwake(true);  // Box2D does not wake a sleeping body for this
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // Changing fixed rotation resets the mass data too.
    ApplyMassData();
}

void Rigidbody2D::SetDrag(float value) {
    drag = value;
    if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag = value;
    if (body_) body_->SetAngularDamping(value);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Impulse over mass is a change of velocity: 6 on mass 2 adds 3, which EnsureBody hands to the
    // new body.
    if (!body_) {
        // No body yet: an impulse still counts, a force has no step to act in.
        if (mode == ForceMode2D::Impulse && bodyType == RigidbodyType2D::Dynamic) velocity_ += force / std::max(mass, kMinMass);
        return;
    }
    // An impulse changes the velocity at once, while a force acts during the next step and is then
    // cleared. Both wake the body.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    // Unlike a linear impulse, a torque before the body exists is dropped.
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

Vec2 Rigidbody2D::GetPosition() const {
    if (!body_) return GetTransform().GetPosition().XY();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::GetRotation() const {
    // The body's angle is not wrapped: a full turn and 10 degrees more reads as 370.
    return body_ ? body_->GetAngle() * kRad2Deg : GetTransform().GetRotation().ZAngle();
}

bool Rigidbody2D::IsSimulated() const { return body_ && body_->IsEnabled(); }

}  // namespace engine
