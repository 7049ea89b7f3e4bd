/*
 * Keeps a Bullet body in line with a component: it is built on first need, stays in the world
 * while the component is enabled, and takes its shape from a compound of the riding colliders.
 * Join brings shape, mass, filter and gravity together from the fields, and a change that Bullet
 * only takes in when a body is added goes through Rejoin. Poses travel both ways, from the
 * transform in OnTransformChanged and to it in WriteBack, with a flag that keeps the one from
 * answering the other.
 */
#include "engine/physics3d/Rigidbody3D.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/BulletBridge.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"

#include <algorithm>

namespace engine {

namespace {

using physics3d::FromBt;
using physics3d::ToBt;

constexpr float kMinMass = 1.0e-4f;
constexpr float kPlaceholderRadius = 0.01f;

}  // namespace

// The fields are bound as bare members, so a value written through them runs no setter; it reaches
// Bullet when Join next reads the fields.
void Rigidbody3D::Reflect(TypeBuilder<Rigidbody3D>& t) {
    t.Field("mass", &Rigidbody3D::mass)
        .Field("drag", &Rigidbody3D::drag)
        .Field("angularDrag", &Rigidbody3D::angularDrag)
        .Field("useGravity", &Rigidbody3D::useGravity)
        .Field("isKinematic", &Rigidbody3D::isKinematic);
}

Rigidbody3D::Rigidbody3D() = default;

// The world holds a bare pointer to the body, so it has to be out before body_ is freed.
// GetSubsystem is used rather than Of, which would add a new world if there were none.
Rigidbody3D::~Rigidbody3D() {
    if (!inWorld_ || !body_) return;
    if (Physics3D* physics = GetEngine().GetSubsystem<Physics3D>()) physics->Remove(*body_);
}

// ---------------------------------------------------------------- the body

btRigidBody& Rigidbody3D::EnsureBody() {
    // The body survives leaving the world, so its velocity and its address stay the same when the
    // component is disabled and enabled again.
    if (body_) return *body_;
    compound_ = std::make_unique<btCompoundShape>();
    placeholder_ = std::make_unique<btSphereShape>(kPlaceholderRadius);
    btRigidBody::btRigidBodyConstructionInfo info(std::max(mass, kMinMass), nullptr, placeholder_.get());
    body_ = std::make_unique<btRigidBody>(info);
    physics3d::Tag(*body_, Id(), physics3d::OwnerKind::Body);
    // Our gravity setting, not the world's, decides what pulls the body.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    return *body_;
}

void Rigidbody3D::EnterWorld() {
    if (inWorld_ || IsDestroyPending()) return;
    Physics3D& physics = Physics3D::Of(GetEngine());
    EnsureBody();
    // Set before Join, since ApplyGravity does nothing while this is false and the body would
    // enter without its pull.
    inWorld_ = true;
    const Transform& t = GetTransform();
    const btTransform pose = ToBt(t.GetPosition(), t.GetRotation());
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    GetTransform().AddListener(*this);
    Join(physics);
    ReattachColliders();
}

void Rigidbody3D::LeaveWorld() {
    if (!inWorld_) return;
    // Cleared first, so that riders leaving during the reattachment below rebuild the compound
    // without putting the body back into the world.
    inWorld_ = false;
    GetTransform().RemoveListener(*this);
    if (Physics3D* physics = GetEngine().GetSubsystem<Physics3D>()) physics->Remove(*body_);
    // The colliders that stay become static shapes of their own.
    ReattachColliders();
}

void Rigidbody3D::Join(Physics3D& physics) {
    const bool solid = !riders_.empty();
    body_->setCollisionShape(solid ? static_cast<btCollisionShape*>(compound_.get()) : placeholder_.get());
    // Shape, mass and flags are settled before the body is added, because Bullet sorts it among
    // static or moving bodies at that moment. The mass step also reads the compound for the
    // inertia.
    ApplyMass();
    // A body with no collider meets nothing (its placeholder is no shape of the level).
    int group = 0, mask = 0;
    if (solid) {
        group = isKinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
        mask = btBroadphaseProxy::AllFilter;
    }
    physics.AddBody(*body_, group, mask);
    // Bullet puts a kinematic body to sleep when it is added.
    body_->forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    ApplyGravity();
}

void Rigidbody3D::Rejoin() {
    if (!inWorld_) return;
    Physics3D& physics = Physics3D::Of(GetEngine());
    physics.Remove(*body_);
    Join(physics);
}

void Rigidbody3D::ApplyMass() {
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // Clamped here as well as in SetMass, as the field can be set without it. A mass of 0 would
    // make a dynamic body immovable.
    const float m = std::max(mass, kMinMass);
    if (!isKinematic) {
        // With no collider the inertia equals the mass on each axis. Left at zero, Bullet would
        // store an inverse of zero and the body could not turn.
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(m, inertia);
        else inertia.setValue(m, m, m);
    }
    // Mass 0 is how Bullet marks a body the solver does not move.
    body_->setMassProps(isKinematic ? 0.0f : m, inertia);
    // Read after setMassProps, which sets or clears Bullet's static flag according to the mass;
    // only the kinematic bit is changed here.
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    // Bullet clamps both values to 0 to 1. A drag of 0.5 leaves half the speed after one second,
    // which is about 0.986 of it after each step of 0.02 s.
    body_->setDamping(drag, angularDrag);
}

void Rigidbody3D::ApplyGravity() {
    if (!inWorld_) return;  // applied again when the body joins the world
    const bool pulled = useGravity && !isKinematic;
    const Vec3 g = pulled ? Physics3D::Of(GetEngine()).GetGravity() : Vec3{};
    body_->setGravity(ToBt(g));
    // A sleeping body is not simulated, so without waking it a change of gravity would leave it
    // hanging where it rests.
    if (!isKinematic) body_->activate(true);
}

void Rigidbody3D::WriteBack() {
    const btTransform& pose = body_->getWorldTransform();
    // While this is set OnTransformChanged returns at once; otherwise a notice of our own write
    // would wake the body in every step and it could never fall asleep.
    writingBack_ = true;
    GetTransform().SetWorldSilently(FromBt(pose.getOrigin()), FromBt(pose.getRotation()), this);
    writingBack_ = false;
}

// ---------------------------------------------------------------- riders

void Rigidbody3D::ReattachColliders() {
    const auto& components = GetGameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* c = dynamic_cast<Collider3D*>(components[i].get());
        if (c && c->IsInWorld() && !c->IsDestroyPending()) c->Reattach();
    }
}

void Rigidbody3D::AddRider(Collider3D& collider) {
    riders_.emplace_back(collider);
    RebuildShape();
}

void Rigidbody3D::RemoveRider(Collider3D& collider) {
    std::erase(riders_, Handle<Collider3D>(collider));
    RebuildShape();
}

void Rigidbody3D::RebuildShape() {
    // Dead handles go first: the loop below dereferences each rider, and rider i must stay child i
    // of the compound for RiderAt to find it.
    std::erase_if(riders_, [](const Handle<Collider3D>& h) { return !h; });
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    for (const Handle<Collider3D>& h : riders_) {
        const Collider3D& c = *h;
        // The child is offset in the object's own frame, so the body's centre of mass stays at the
        // object's position wherever its colliders lie. The compound keeps a bare pointer, so a
        // collider must stop riding before its shape is freed.
        compound_->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(c.ScaledCenter())), c.shape_.get());
    }
    // Bullet keeps pairs and inertia for the old shape: the body goes out and back in.
    if (inWorld_) Rejoin();
}

Collider3D* Rigidbody3D::RiderAt(int childIndex) const {
    if (riders_.empty()) return nullptr;
    // With three riders, index 2 gives the third, while 3 or -1 (no child reported) falls back to
    // the first.
    const bool inRange = childIndex >= 0 && childIndex < static_cast<int>(riders_.size());
    return riders_[inRange ? static_cast<std::size_t>(childIndex) : 0].Get();
}

// ---------------------------------------------------------------- hooks

void Rigidbody3D::OnEnable() { EnterWorld(); }

void Rigidbody3D::OnDisable() { LeaveWorld(); }

void Rigidbody3D::OnDestroy() { LeaveWorld(); }

void Rigidbody3D::OnDestroyRequested() { LeaveWorld(); }

void Rigidbody3D::OnTransformChanged() {
    // Only the pose is taken over from here on; the velocity stays, so a dynamic body moved by
    // hand goes on as it was.
    if (!inWorld_ || writingBack_) return;
    const Transform& t = GetTransform();
    const btTransform pose = ToBt(t.GetPosition(), t.GetRotation());
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    if (!isKinematic) body_->activate(true);
    if (Physics3D* physics = GetEngine().GetSubsystem<Physics3D>()) physics->UpdateBounds(*body_);
}

// ---------------------------------------------------------------- settings

void Rigidbody3D::SetMass(float value) {
    mass = std::max(value, kMinMass);
    if (body_) ApplyMass();
}

Vec3 Rigidbody3D::GetVelocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vec3{}; }

void Rigidbody3D::SetVelocity(Vec3 velocity) {
    // Makes the body if need be, so a velocity given before the object is enabled is kept until it
    // joins the world.
    EnsureBody().setLinearVelocity(ToBt(velocity));
    if (inWorld_) body_->activate(true);
}

Vec3 Rigidbody3D::GetAngularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) * kRad2Deg : Vec3{};
}

void Rigidbody3D::SetAngularVelocity(Vec3 degreesPerSecond) {
    // Bullet works in radians: 180 degrees per second is stored as about 3.14.
    EnsureBody().setAngularVelocity(ToBt(degreesPerSecond * kDeg2Rad));
    if (inWorld_) body_->activate(true);
}

void Rigidbody3D::SetUseGravity(bool use) {
    useGravity = use;
    ApplyGravity();
}

void Rigidbody3D::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    // The filter group and activation state depend on being kinematic and are chosen in Join, so a
    // body in the world has to go out and back in.
    if (inWorld_) Rejoin();
    else if (body_) ApplyMass();
}

void Rigidbody3D::SetDrag(float value) {
    drag = value;
    if (body_) body_->setDamping(drag, angularDrag);
}

void Rigidbody3D::SetAngularDrag(float value) {
    angularDrag = value;
    if (body_) body_->setDamping(drag, angularDrag);
}

bool Rigidbody3D::IsSleeping() const {
    // A kinematic body is kept from deactivating while in the world, so it does not report sleep.
    return inWorld_ && body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody3D::WakeUp() {
    if (inWorld_ && body_ && !isKinematic) body_->activate(true);
}

}  // namespace engine
