/*
 * Runs the Bullet world of an engine and answers ray queries on it. A fixed step moves the bodies,
 * copies the poses of the awake dynamic ones to their transforms, then gathers and dispatches
 * trigger entries, in that order. Bullet objects lead back to their components through an owner
 * id, resolved when the component is needed. Both ray queries go through CastRay, whose collector
 * filters the hits by layer and fills the list. Bodies and colliders enter, leave and refresh
 * their bounds through the small membership methods.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/BulletBridge.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Rigidbody3D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using physics3d::FromBt;
using physics3d::ToBt;

// Bullet turns an infinite ray into NaNs; nothing in a level is this far away.
constexpr float kLongestRay = 1.0e5f;

bool Queryable(const Collider3D& c, std::uint32_t layerMask) {
    if (!c.IsInWorld() || c.IsDestroyPending() || !c.GetGameObject().IsActiveInHierarchy()) return false;
    // The range test comes before the shift, which is undefined for a negative count or one of 32
    // and more. With mask 5, layer 2 shifts to 1 and passes, while layer 1 shifts to 2, whose
    // lowest bit is 0, and is refused.
    const int layer = c.GetGameObject().GetLayer();
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
}

// Collects the colliders a ray meets: every one, or only the nearest (then it
// clips the ray to the nearest hit so far, as Bullet's closest-hit callback does).
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(std::uint32_t epoch, std::uint32_t mask, bool all, Vec3 from, Vec3 to, float length,
                 std::vector<RaycastHit3D>& hits)
        : epoch_(epoch), mask_(mask), all_(all), from_(from), to_(to), length_(length), hits_(hits) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A compound body reports which of its children was hit in the triangle index.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider3D* c = Collider3D::FromBullet(*r.m_collisionObject, child, epoch_);
        // Returning the fraction unchanged makes a refused collider transparent: it neither clips
        // the ray nor replaces a hit, so the search goes on behind it.
        if (!c || !Queryable(*c, mask_)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit3D hit;
        // The fraction runs from 0 at the origin to 1 at the end: on a ray of length 50, a
        // fraction of 0.2 is a hit at distance 10.
        hit.point = Vec3::Lerp(from_, to_, r.m_hitFraction);
        hit.normal = FromBt(normal).Normalized();
        hit.distance = r.m_hitFraction * length_;
        hit.collider = Handle<Collider3D>(c);
        hit.rigidbody = Handle<Rigidbody3D>(c->GetAttachedRigidbody());
        m_collisionObject = r.m_collisionObject;
        if (all_) {
            hits_.push_back(hit);
            return m_closestHitFraction;  // stays 1: the whole ray is searched
        }
        if (hits_.empty()) hits_.push_back(hit);
        else hits_.front() = hit;
        // Clipping means later hits are nearer ones: after a hit at 0.2 Bullet no longer reports
        // one at 0.5, so the front entry is replaced without comparing distances.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

private:
    std::uint32_t epoch_;
    std::uint32_t mask_;
    bool all_;
    Vec3 from_, to_;
    float length_;
    std::vector<RaycastHit3D>& hits_;
};

}  // namespace

// The world keeps bare pointers to the filter and to the Bullet parts made here, so they are
// declared before it: members are built in that order and destroyed in reverse, the world before
// its parts.
Physics3D::Physics3D(Engine& engine)
    : epoch_(engine.GetRegistry().Epoch()),
      filter_(epoch_),
      triggers_(epoch_),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

Physics3D::~Physics3D() {
    // Bodies and colliders normally left already; whatever is left belongs to
    // components that outlive us, so only take it out of the world.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

Physics3D& Physics3D::Of(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<Physics3D>()) return *existing;
    return engine.AddSubsystem<Physics3D>(engine);
}

void Physics3D::OnFixedStep(Engine&) { Step(); }

void Physics3D::Step() {
    // No sub-steps: exactly one internal step of kStep.
    world_->stepSimulation(kStep, 0, kStep);
    // Poses go back before the triggers are dispatched, so a handler reads transforms that belong
    // to this step.
    WriteBack();
    triggers_.Gather(*dispatcher_);
    triggers_.Dispatch();
}

void Physics3D::WriteBack() {
    moved_.clear();
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& o = *objects[i];
        // Sleeping bodies have not moved, kinematic ones take their pose from the transform, and a
        // collider's own object follows its transform too, so none of these has a pose to give
        // back.
        if (physics3d::KindOf(o) != physics3d::OwnerKind::Body || o.isStaticOrKinematicObject() || !o.isActive()) continue;
        moved_.push_back(physics3d::OwnerOf(o, epoch_));
    }
    // Writing a transform tells its other listeners, so the list is taken first.
    for (ObjectId id : moved_)
        if (auto* rb = dynamic_cast<Rigidbody3D*>(ObjectRegistry::Resolve(id))) rb->WriteBack();
}

void Physics3D::SetGravity(Vec3 gravity) {
    // Stored before the bodies are visited, because ApplyGravity reads it back through GetGravity.
    // The bodies need the visit since they are flagged to ignore the world's own gravity.
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    moved_.clear();
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (physics3d::KindOf(*objects[i]) == physics3d::OwnerKind::Body) moved_.push_back(physics3d::OwnerOf(*objects[i], epoch_));
    for (ObjectId id : moved_)
        if (auto* rb = dynamic_cast<Rigidbody3D*>(ObjectRegistry::Resolve(id))) rb->ApplyGravity();
}

// ---------------------------------------------------------------- membership

void Physics3D::AddBody(btRigidBody& body, int group, int mask) {
    world_->addRigidBody(&body, group, mask);
}

void Physics3D::AddObject(btCollisionObject& object, int group, int mask) {
    world_->addCollisionObject(&object, group, mask);
}

void Physics3D::Remove(btCollisionObject& object) {
    // upcast gives null for an object that is not a rigid body, so bodies and plain collision
    // objects can share this one way out.
    if (btRigidBody* body = btRigidBody::upcast(&object)) world_->removeRigidBody(body);
    else world_->removeCollisionObject(&object);
}

// Bullet finds candidates by their stored boxes, so an object moved by hand is still looked for at
// its old place until its box is refreshed.
void Physics3D::UpdateBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }

// ---------------------------------------------------------------- queries

void Physics3D::CastRay(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, bool all,
                        std::vector<RaycastHit3D>& hits) {
    hits.clear();
    const Vec3 forward = direction.Normalized();
    // An infinite distance becomes 100000 here. The negated comparison in the next test also turns
    // away a NaN distance, and returning there leaves the list empty.
    const float length = std::min(maxDistance, kLongestRay);
    if (forward.SqrLength() == 0.0f || !(length > 0.0f)) return;
    const Vec3 to = origin + forward * length;
    RayCollector collect(epoch_, layerMask, all, origin, to, length, hits);
    world_->rayTest(ToBt(origin), ToBt(to), collect);
    if (!all) return;
    // A ray may cross one collider more than once (a mesh, a body's parts): keep its nearest.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
    // Sorting has put the nearest hit of each collider first, so only later entries are erased: A
    // at 2, B at 3 and A at 5 become A at 2 and B at 3.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const Handle<Collider3D> c = hits[i].collider;
        hits.erase(std::remove_if(hits.begin() + static_cast<std::ptrdiff_t>(i) + 1, hits.end(),
                                  [&c](const RaycastHit3D& h) { return h.collider == c; }),
                   hits.end());
    }
}

RaycastHit3D Physics3D::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    CastRay(origin, direction, maxDistance, layerMask, false, single_);
    return single_.empty() ? RaycastHit3D{} : single_.front();
}

int Physics3D::RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit3D>& hits, float maxDistance,
                          std::uint32_t layerMask) {
    CastRay(origin, direction, maxDistance, layerMask, true, hits);
    return static_cast<int>(hits.size());
}

}  // namespace engine
