/*
 * Puts a collider into the Bullet world, either as a rider in a rigid body's shape or as a
 * collision object of its own. The enable, disable and destroy hooks lead to EnterWorld and
 * LeaveWorld, which register for transform changes and call Attach and Detach. A change to the
 * shape, the trigger flag or the scale goes through Reattach, which builds everything anew. The
 * tag set in Attach lets FromBullet find the collider again from a Bullet object.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/BulletBridge.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody3D.h"

namespace engine {

using physics3d::ToBt;

void Collider3D::Reflect(TypeBuilder<Collider3D>& t) { t.Field("isTrigger", &Collider3D::isTrigger); }

Collider3D::Collider3D() = default;

Collider3D::~Collider3D() {
    // Normally gone already through the hooks; our own object is safe to take out.
    if (!inWorld_ || riding_ || !object_) return;
    if (Physics3D* physics = GetEngine().GetSubsystem<Physics3D>()) physics->Remove(*object_);
}

// The child index matters only for a body, where it picks the rider; an owner that no longer
// resolves gives null.
Collider3D* Collider3D::FromBullet(const btCollisionObject& object, int childIndex, std::uint32_t epoch) {
    Object* owner = ObjectRegistry::Resolve(physics3d::OwnerOf(object, epoch));
    switch (physics3d::KindOf(object)) {
        case physics3d::OwnerKind::Collider: return dynamic_cast<Collider3D*>(owner);
        case physics3d::OwnerKind::Body: {
            auto* body = dynamic_cast<Rigidbody3D*>(owner);
            return body ? body->RiderAt(childIndex) : nullptr;
        }
        case physics3d::OwnerKind::None: break;
    }
    return nullptr;
}

Rigidbody3D* Collider3D::GetAttachedRigidbody() const { return body_.Get(); }

// Looks only at this object, and a body outside the world counts as none, so the collider then
// becomes static.
Rigidbody3D* Collider3D::FindRigidbody() const {
    Rigidbody3D* rb = GetComponent<Rigidbody3D>();
    return rb && rb->IsInWorld() ? rb : nullptr;
}

// ---------------------------------------------------------------- world membership

void Collider3D::EnterWorld() {
    if (inWorld_ || IsDestroyPending()) return;
    Physics3D& physics = Physics3D::Of(GetEngine());
    inWorld_ = true;
    GetTransform().AddListener(*this);
    Attach(physics);
}

void Collider3D::LeaveWorld() {
    if (!inWorld_) return;
    // Cleared first: several hooks may follow one another for the same removal, and the later ones
    // return above.
    inWorld_ = false;
    GetTransform().RemoveListener(*this);
    Physics3D* physics = GetEngine().GetSubsystem<Physics3D>();
    if (!physics) return;
    Detach(*physics);
    // Called here and not in Detach, so a Reattach does not go through it.
    physics->ForgetTriggers(Id());
}

void Collider3D::Attach(Physics3D& physics) {
    builtScale_ = GetTransform().GetLossyScale();
    // Built for builtScale_, which ScaledCenter and OnTransformChanged read later, so the two must
    // be set together.
    shape_ = BuildShape(builtScale_);
    Rigidbody3D* rb = FindRigidbody();
    body_ = Handle<Rigidbody3D>(rb);
    riding_ = false;
    // With no shape the collider stays in the world and keeps listening, so a later change of
    // scale or shape tries again.
    if (!shape_) return;
    // Must be false for a null rb, which is dereferenced below.
    if (WantsToRide(rb)) {
        riding_ = true;
        rb->AddRider(*this);
        return;
    }
    // Beside a body the object moves, so this follows it as a kinematic object;
    // without one it is static. Either way Bullet never moves it.
    const bool following = rb != nullptr;
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    physics3d::Tag(*object_, Id(), physics3d::OwnerKind::Collider);
    int flags = following ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps are still found, but nothing is pushed apart.
    if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    PlaceOwnObject();
    if (following) {
        physics.AddObject(*object_, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
        // A kinematic object must stay active, or pairs with sleeping bodies are skipped.
        object_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // The XOR takes the static bit out of the mask, so static colliders do not pair with each
        // other.
        physics.AddObject(*object_, btBroadphaseProxy::StaticFilter,
                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void Collider3D::Detach(Physics3D& physics) {
    // The body drops the shape from its own before the shape goes.
    if (riding_) {
        if (Rigidbody3D* rb = body_.Get()) rb->RemoveRider(*this);
    } else if (object_) {
        physics.Remove(*object_);
    }
    // The object holds a raw pointer to the shape, so it goes first.
    object_.reset();
    shape_.reset();
    riding_ = false;
    body_.Reset();
}

void Collider3D::Reattach() {
    if (!inWorld_) return;
    Physics3D& physics = Physics3D::Of(GetEngine());
    Detach(physics);
    Attach(physics);
}

void Collider3D::ShapeChanged() { Reattach(); }

Vec3 Collider3D::ScaledCenter() const { return Vec3::Scale(ShapeCenter(), builtScale_); }

void Collider3D::PlaceOwnObject() {
    const Transform& t = GetTransform();
    const Quat rotation = t.GetRotation();
    // The centre is scaled, then turned: centre (1, 0, 0) at scale 2 and 90 degrees about z lands
    // at position + (0, 2, 0).
    object_->setWorldTransform(ToBt(t.GetPosition() + rotation * ScaledCenter(), rotation));
}

// ---------------------------------------------------------------- settings

void Collider3D::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

// ---------------------------------------------------------------- hooks

void Collider3D::OnEnable() { EnterWorld(); }

void Collider3D::OnDisable() { LeaveWorld(); }

void Collider3D::OnDestroy() { LeaveWorld(); }

void Collider3D::OnDestroyRequested() { LeaveWorld(); }

void Collider3D::OnTransformChanged() {
    if (!inWorld_) return;
    if (!(GetTransform().GetLossyScale() == builtScale_)) {
        Reattach();  // shapes are built for one scale
        return;
    }
    if (riding_ || !object_) return;  // a body moves its riders
    PlaceOwnObject();
    // Setting the transform alone leaves the old broadphase bounds in place.
    if (Physics3D* physics = GetEngine().GetSubsystem<Physics3D>()) physics->UpdateBounds(*object_);
}

}  // namespace engine
