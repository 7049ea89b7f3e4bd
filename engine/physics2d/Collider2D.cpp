#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsId.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {

constexpr float kDefaultFriction = 0.4f;

}  // namespace

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("sharedMaterial", &Collider2D::sharedMaterial);
}

Collider2D::~Collider2D() {
    // Normally gone already (disabled or destroyed through the hooks). Our own
    // static body is safe to remove; a rigidbody's may be gone with it.
    if (!inWorld_ || !ownsBody_ || !body_) return;
    if (Physics2D* physics = GetEngine().GetSubsystem<Physics2D>()) physics->DestroyBody(body_);
}

// ---------------------------------------------------------------- world membership

void Collider2D::EnterWorld() {
    if (inWorld_ || IsDestroyPending()) return;
    Physics2D& physics = Physics2D::Of(GetEngine());
    inWorld_ = true;
    GetTransform().AddListener(*this);
    Attach(physics);
    lastBounds_ = ComputeBounds();
    WakeAround(lastBounds_);
}

void Collider2D::LeaveWorld() {
    if (!inWorld_) return;
    inWorld_ = false;
    Physics2D* physics = GetEngine().GetSubsystem<Physics2D>();
    if (!physics) return;
    Detach(*physics);
    physics->ForgetContacts(Id());
    // Whatever rested on this shape must fall now.
    physics->WakeBodiesIn(lastBounds_);
}

Collider2D* Collider2D::FromUserData(physics2d::PackedId packed, std::uint32_t epoch) {
    // Only colliders put their id on a fixture, and an id names one object for
    // its whole life, so whatever lives at that id is this collider.
    return static_cast<Collider2D*>(ObjectRegistry::Resolve(physics2d::UnpackId(packed, epoch)));
}

Rigidbody2D* Collider2D::FindRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody2D>(); }

Rigidbody2D* Collider2D::GetAttachedRigidbody() const { return attachedBody_.Get(); }

ShapeFrame Collider2D::FrameFor(const b2Body& body, const Rigidbody2D* rigidbody) const {
    if (!rigidbody || &rigidbody->GetGameObject() == &GetGameObject()) return ShapeFrame::OnBodyObject(GetTransform());
    return ShapeFrame::RelativeTo(GetTransform(), body);
}

void Collider2D::Attach(Physics2D& physics) {
    if (Rigidbody2D* rb = FindRigidbody()) {
        body_ = &rb->EnsureBody(physics);
        ownsBody_ = false;
        attachedBody_ = Handle<Rigidbody2D>(rb);
        rb->colliders_.push_back(Handle<Collider2D>(this));
    } else {
        const Transform& t = GetTransform();
        body_ = physics.CreateStaticBody(t.GetPosition().XY(), t.GetRotation().ZAngle() * kDeg2Rad);
        ownsBody_ = true;
        attachedBody_.Reset();
    }
    frame_ = FrameFor(*body_, attachedBody_.Get());
    CreateShapes(*body_, frame_);
    if (Rigidbody2D* rb = attachedBody_.Get()) rb->ApplyMassData();
}

void Collider2D::Detach(Physics2D& physics) {
    if (!body_) return;
    DestroyShapes(*body_);
    if (ownsBody_) {
        physics.DestroyBody(body_);
    } else if (Rigidbody2D* rb = attachedBody_.Get()) {
        const Handle<Collider2D> self(this);
        std::erase(rb->colliders_, self);
        rb->ApplyMassData();
    }
    body_ = nullptr;
    ownsBody_ = false;
    attachedBody_.Reset();
}

void Collider2D::Reattach() {
    if (!inWorld_) return;
    Physics2D& physics = Physics2D::Of(GetEngine());
    Detach(physics);
    Attach(physics);
    lastBounds_ = ComputeBounds();
    WakeAround(lastBounds_);
}

// ---------------------------------------------------------------- fixtures

b2Fixture* Collider2D::AddFixture(b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    // Density only shapes the inertia; the body's mass field sets the mass.
    def.density = isTrigger ? 0.0f : 1.0f;
    def.friction = sharedMaterial ? sharedMaterial->friction : kDefaultFriction;
    def.restitution = sharedMaterial ? sharedMaterial->bounciness : 0.0f;
    def.userData.pointer = physics2d::PackId(Id());
    b2Fixture* fixture = body.CreateFixture(&def);
    if (fixture) fixtures_.push_back(fixture);
    return fixture;
}

void Collider2D::DestroyShapes(b2Body& body) {
    for (b2Fixture* f : fixtures_) body.DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::ShapeChanged() {
    if (!inWorld_ || !body_) return;
    const Bounds2D before = lastBounds_;
    DestroyShapes(*body_);
    CreateShapes(*body_, frame_);
    FixturesChanged();
    WakeAround(before);
    WakeAround(lastBounds_);
}

void Collider2D::FixturesChanged() {
    if (Rigidbody2D* rb = attachedBody_.Get()) rb->ApplyMassData();
    lastBounds_ = ComputeBounds();
}

void Collider2D::WakeAround(const Bounds2D& bounds) const {
    if (Physics2D* physics = GetEngine().GetSubsystem<Physics2D>()) physics->WakeBodiesIn(bounds);
}

void Collider2D::ApplyMaterial() {
    const float friction = sharedMaterial ? sharedMaterial->friction : kDefaultFriction;
    const float bounciness = sharedMaterial ? sharedMaterial->bounciness : 0.0f;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint({worldPoint.x, worldPoint.y}); });
}

// ---------------------------------------------------------------- settings

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 value) {
    if (offset == value) return;
    offset = value;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    sharedMaterial = std::move(material);
    ApplyMaterial();
}

// ---------------------------------------------------------------- hooks

void Collider2D::OnEnable() { EnterWorld(); }

void Collider2D::OnDisable() { LeaveWorld(); }

void Collider2D::OnDestroy() { LeaveWorld(); }

void Collider2D::OnDestroyRequested() { LeaveWorld(); }

void Collider2D::OnTransformChanged() {
    if (!inWorld_ || !body_) return;
    Rigidbody2D* rb = attachedBody_.Get();
    if (rb && rb->writingBack_) return;  // the body moved the object; the shapes already follow
    const Bounds2D before = lastBounds_;
    if (ownsBody_) MoveOwnBody();
    const ShapeFrame frame = FrameFor(*body_, rb);
    if (!(frame == frame_)) {
        frame_ = frame;
        DestroyShapes(*body_);
        CreateShapes(*body_, frame_);
        if (rb) rb->ApplyMassData();
    }
    lastBounds_ = ComputeBounds();
    if (lastBounds_ == before) return;
    // Box2D wakes nothing for a moved shape: sleeping bodies near it would float.
    WakeAround(before);
    WakeAround(lastBounds_);
}

void Collider2D::MoveOwnBody() {
    const Transform& t = GetTransform();
    const Vec2 p = t.GetPosition().XY();
    const float angle = t.GetRotation().ZAngle() * kDeg2Rad;
    Physics2D& physics = Physics2D::Of(GetEngine());
    if (t.IsInMotion()) {
        // A tween moving a bar that has no body: from now on the body is a
        // kinematic one, driven with a velocity, so balls on it are carried.
        if (body_->GetType() == b2_staticBody) {
            // SetType drops the body's contacts and only touches its proxies; a
            // transform (to where it is) has the next step find them again at
            // once, so what rests on it never sees an exit.
            body_->SetType(b2_kinematicBody);
            body_->SetTransform(body_->GetPosition(), body_->GetAngle());
        }
        physics.FollowBody(*body_, p, angle);
        return;
    }
    physics.CancelMove(*body_);
    const b2Vec2 now = body_->GetPosition();
    if (now.x != p.x || now.y != p.y || body_->GetAngle() != angle) body_->SetTransform({p.x, p.y}, angle);
}

void Collider2D::OnLayerChanged() {
    for (b2Fixture* f : fixtures_) f->Refilter();
    if (inWorld_) WakeAround(lastBounds_);
}

}  // namespace engine
