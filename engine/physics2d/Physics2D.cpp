#include "engine/physics2d/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/FixtureCollector.h"
#include "engine/physics2d/PhysicsId.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {


// A collider that queries may report: in the world and on a selected layer.
Collider2D* QueryableCollider(b2Fixture& fixture, std::uint32_t epoch, LayerMask mask) {
    Collider2D* c = Collider2D::FromUserData(fixture.GetUserData().pointer, epoch);
    if (!c || !c->IsInWorld() || c->IsDestroyPending()) return nullptr;
    const int layer = c->GetGameObject().GetLayer();
    if (layer < 0 || layer >= LayerTable::kCount || ((mask >> layer) & 1u) == 0) return nullptr;
    return c;
}

RaycastHit2D MakeHit(Collider2D& collider, Vec2 point) {
    RaycastHit2D hit;
    hit.point = point;
    hit.collider = Handle<Collider2D>(collider);
    Rigidbody2D* rb = collider.GetAttachedRigidbody();
    hit.rigidbody = Handle<Rigidbody2D>(rb);
    hit.gameObject = Handle<GameObject>(rb ? rb->GetGameObject() : collider.GetGameObject());
    return hit;
}

// Nearest first, then the collider made first: switching one off and on
// again, or activating its object late, does not move it in the order.
// Sorted in place by insertion (a finger covers a few colliders): std::stable_sort
// would take a buffer from the heap on every query, and fingers query each frame.
void SortHits(std::vector<RaycastHit2D>& hits) {
    const auto before = [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->CreationOrder() < b.collider->CreationOrder();
    };
    for (auto it = hits.begin(); it != hits.end(); ++it)
        std::rotate(std::upper_bound(hits.begin(), it, *it, before), it, it + 1);
}

float ObjectZ(const RaycastHit2D& hit) { return hit.collider->GetTransform().GetPosition().z; }

}  // namespace

Physics2D::Physics2D(Engine& engine)
    : epoch_(engine.GetRegistry().Epoch()),
      registry_(engine.GetRegistry()),
      layers_(engine.GetLayers()),
      filter_(layers_, registry_),
      contacts_(registry_),
      guard_(filter_),
      world_(NewWorld(b2Vec2(0.0f, -9.81f))),
      time_(engine.GetTime()) {}

// The filter and the tracker are members built before the world, so they outlive every world.
std::unique_ptr<b2World> Physics2D::NewWorld(b2Vec2 gravity) {
    auto world = std::make_unique<b2World>(gravity);
    world->SetContactFilter(&filter_);
    world->SetContactListener(&contacts_);
    return world;
}

Physics2D::~Physics2D() = default;

void Physics2D::OnSceneLoaded(Engine&, Scene&) {
    if (world_->GetBodyCount() != 0) return;  // a persistent body keeps the world it lives in
    world_ = NewWorld(world_->GetGravity());
    contacts_ = ContactTracker(registry_);
    guard_ = SweepGuard(filter_);
    moves_.clear();
}

Physics2D& Physics2D::Of(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<Physics2D>()) return *existing;
    return engine.AddSubsystem<Physics2D>(engine);
}

void Physics2D::OnFixedStep(Engine&) { Step(); }

void Physics2D::Step() {
    contacts_.BeginStep();
    StartMoves();
    // Box2D's continuous collision only for bullets; the guard keeps the rest from passing through.
    const bool continuous = guard_.Before(*world_);
    world_->SetContinuousPhysics(continuous);
    ++steps_;
    continuousSteps_ += continuous ? 1 : 0;
    world_->Step(kStep, kVelocityIterations, kPositionIterations);
    guard_.After(*world_);
    EndMoves();
    contacts_.Gather(*world_, guard_.AnyAwake(), registry_.LiveCount());
    WriteBack();
    contacts_.Dispatch();
}

void Physics2D::Move::Add(const Pose& pose) {
    Pose p = pose;
    if (count > 0) {
        const Pose& last = poses[static_cast<std::size_t>(count - 1)];
        p.angle = last.angle + std::remainder(p.angle - last.angle, 2.0f * b2_pi);
        if (p.time <= last.time) {  // written again in the same frame: the later write counts
            poses[static_cast<std::size_t>(count - 1)] = p;
            return;
        }
    }
    if (count == static_cast<int>(poses.size())) {
        std::move(poses.begin() + 1, poses.end(), poses.begin());
        --count;
    }
    poses[static_cast<std::size_t>(count++)] = p;
}

Physics2D::Pose Physics2D::Move::At(double time) const {
    if (time <= poses[0].time) return poses[0];
    for (int i = 1; i < count; ++i) {
        const Pose& a = poses[static_cast<std::size_t>(i - 1)];
        const Pose& b = poses[static_cast<std::size_t>(i)];
        if (time >= b.time) continue;
        const auto f = static_cast<float>((time - a.time) / (b.time - a.time));
        return {time, a.position + f * (b.position - a.position), a.angle + f * (b.angle - a.angle)};
    }
    return poses[static_cast<std::size_t>(count - 1)];
}

Physics2D::Move& Physics2D::MoveOf(b2Body& body, bool follow) {
    auto it = std::find_if(moves_.begin(), moves_.end(), [&body](const Move& m) { return m.body == &body; });
    if (it == moves_.end()) {
        it = moves_.insert(moves_.end(), Move{});
        it->body = &body;
        it->follow = follow;
    }
    if (it->follow != follow) {
        *it = Move{};
        it->body = &body;
        it->follow = follow;
    }
    return *it;
}

void Physics2D::MoveBody(b2Body& body, std::optional<Vec2> position, std::optional<float> angleRadians) {
    Move& m = MoveOf(body, false);
    if (m.count == 0) m.Add({0.0, body.GetPosition(), body.GetAngle()});
    Pose& target = m.poses[0];
    if (position) target.position.Set(position->x, position->y);
    if (angleRadians) target.angle = *angleRadians;
    m.hasPosition = m.hasPosition || position.has_value();
    m.hasAngle = m.hasAngle || angleRadians.has_value();
}

void Physics2D::FollowBody(b2Body& body, Vec2 position, float angleRadians) {
    Move& m = MoveOf(body, true);
    m.hasPosition = m.hasAngle = true;
    // A pose written in a frame stands for the end of that frame.
    const double now = time_.inFixedStep ? time_.fixedTime : time_.time + time_.deltaTime;
    if (m.count == 0) m.Add({time_.inFixedStep ? now - kStep : time_.time, body.GetPosition(), body.GetAngle()});
    m.Add({now, {position.x, position.y}, angleRadians});
}

bool Physics2D::Following(const b2Body& body) const {
    // The mover writes the transform ahead of a followed body: writing the body
    // back would pull the drawn bar a frame back.
    return std::any_of(moves_.begin(), moves_.end(), [&body](const Move& m) { return m.body == &body && m.follow; });
}

void Physics2D::CancelMove(const b2Body& body) {
    std::erase_if(moves_, [&body](const Move& m) { return m.body == &body; });
}

void Physics2D::StartMoves() {
    // A followed path is aimed at a frame behind the step's end: the poses
    // written so far always reach that far, so the body never waits for one.
    constexpr double kLag = static_cast<double>(Time::kTicksPerHeadlessFrame) / Time::kTicksPerSecond;
    const double aimTime = time_.fixedTime - kLag;
    for (Move& m : moves_) {
        b2Body& b = *m.body;
        const Pose& last = m.poses[static_cast<std::size_t>(m.count - 1)];
        m.aim = m.follow ? m.At(aimTime) : last;
        // A path is done once its last pose is reached and none came in the last frame.
        m.done = !m.follow || (aimTime >= last.time && last.time < time_.time - 1.0e-6);
        if (b.GetType() == b2_staticBody || !b.IsEnabled()) {
            m.done = true;
            continue;
        }
        if (m.hasPosition) b.SetLinearVelocity((1.0f / kStep) * (m.aim.position - b.GetPosition()));
        if (m.hasAngle) {
            // The shorter way round: the body's angle is unbounded, the pose's is not.
            const float now = b.GetAngle();
            const float turn = std::remainder(m.aim.angle - now, 2.0f * b2_pi);
            m.aim.angle = now + turn;
            b.SetAngularVelocity(turn / kStep);
        }
        b.SetAwake(true);
    }
}

void Physics2D::EndMoves() {
    // Integration leaves the body a rounding off its target: a kinematic body
    // that has arrived is put there and stopped, so the write-back gives the
    // mover's own values back.
    for (const Move& m : moves_) {
        b2Body& b = *m.body;
        if (!m.done || b.GetType() != b2_kinematicBody || !b.IsEnabled()) continue;
        const b2Vec2 p = m.hasPosition ? m.aim.position : b.GetPosition();
        const float angle = m.hasAngle ? m.aim.angle : b.GetAngle();
        if (p.x != b.GetPosition().x || p.y != b.GetPosition().y || angle != b.GetAngle()) b.SetTransform(p, angle);
        if (m.hasPosition) b.SetLinearVelocity({0.0f, 0.0f});
        if (m.hasAngle) b.SetAngularVelocity(0.0f);
    }
    std::erase_if(moves_, [](const Move& m) { return m.done; });
}

void Physics2D::WriteBack() {
    // Listeners of the written transforms may create or destroy bodies: list
    // the moving bodies first, then write.
    moving_.clear();
    std::size_t cursor = 0;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        // A body asleep all through the step stayed where it was written.
        const bool wasAwake = guard_.WasAwake(b, cursor);
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || (!b->IsAwake() && !wasAwake)) continue;
        moving_.push_back(physics2d::UnpackId(b->GetUserData().pointer, epoch_));
    }
    for (const ObjectId id : moving_) {
        // Only a Rigidbody2D puts its id on a body, and it keeps its body while it lives.
        auto* rb = static_cast<Rigidbody2D*>(registry_.Find(id));
        if (rb && rb->body_ && !Following(*rb->body_)) rb->WriteBack();
    }
}

Vec2 Physics2D::GetGravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
    // Box2D leaves sleeping bodies asleep under a new gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

b2Body* Physics2D::CreateStaticBody(Vec2 position, float angleRadians) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(position.x, position.y);
    def.angle = angleRadians;
    return world_->CreateBody(&def);
}

void Physics2D::DestroyBody(b2Body* body) {
    if (!body) return;
    CancelMove(*body);
    world_->DestroyBody(body);
}

void Physics2D::WakeBodiesIn(const Bounds2D& bounds) {
    found_.clear();
    physics2d::FixtureCollector collect(found_);
    b2AABB box;
    box.lowerBound.Set(bounds.min.x, bounds.min.y);
    box.upperBound.Set(bounds.max.x, bounds.max.y);
    world_->QueryAABB(&collect, box);
    toWake_.clear();
    for (b2Fixture* f : found_)
        if (f->GetBody()->GetType() != b2_staticBody) toWake_.push_back(f->GetBody());
    for (b2Body* b : toWake_) b->SetAwake(true);
}

// ---------------------------------------------------------------- queries

void Physics2D::CollectPointHits(Vec2 point, LayerMask mask, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    found_.clear();
    physics2d::FixtureCollector collect(found_);
    b2AABB box;
    box.lowerBound.Set(point.x, point.y);
    box.upperBound.Set(point.x, point.y);
    world_->QueryAABB(&collect, box);
    for (b2Fixture* f : found_) {
        // TestPoint is always false for edges: a drawn line is never picked.
        if (!f->TestPoint({point.x, point.y})) continue;
        Collider2D* c = QueryableCollider(*f, epoch_, mask);
        if (!c) continue;
        const bool seen = std::any_of(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider.Get() == c; });
        if (!seen) hits.push_back(MakeHit(*c, point));
    }
}

int Physics2D::GetRayIntersectionAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit2D>& hits,
                                     float maxDistance, LayerMask mask) {
    // An orthographic camera's ray is parallel to the view axis: every shape
    // it crosses lies under the same world point, at its object's depth.
    CollectPointHits(origin.XY(), mask, hits);
    const Vec3 forward = direction.Normalized();
    for (RaycastHit2D& h : hits) {
        const Vec2 p = h.point;
        h.distance = Vec3::Dot(Vec3{p.x, p.y, ObjectZ(h)} - origin, forward);
    }
    std::erase_if(hits, [maxDistance](const RaycastHit2D& h) { return h.distance < 0.0f || h.distance > maxDistance; });
    SortHits(hits);
    return static_cast<int>(hits.size());
}

RaycastHit2D Physics2D::GetRayIntersection(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    GetRayIntersectionAll(origin, direction, scratchHits_, maxDistance, mask);
    return scratchHits_.empty() ? RaycastHit2D{} : scratchHits_.front();
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<RaycastHit2D>& hits, LayerMask mask) {
    CollectPointHits(point, mask, hits);
    for (RaycastHit2D& h : hits) h.distance = ObjectZ(h);
    SortHits(hits);
    for (RaycastHit2D& h : hits) h.distance = 0.0f;
    return static_cast<int>(hits.size());
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    OverlapPointAll(point, scratchHits_, mask);
    return scratchHits_.empty() ? nullptr : scratchHits_.front().collider.Get();
}

namespace {

class NearestRay : public b2RayCastCallback {
public:
    NearestRay(std::uint32_t epoch, LayerMask mask) : epoch_(epoch), mask_(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = QueryableCollider(*fixture, epoch_, mask_);
        if (!c) return -1.0f;  // not this one; go on
        // Equal fractions go to the collider made first, whatever order Box2D reports.
        if (hit && fraction == hit.fraction && c->CreationOrder() > hit.collider->CreationOrder()) return fraction;
        hit = MakeHit(*c, {point.x, point.y});
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        return fraction;  // clip the ray: only nearer shapes from here on
    }
    RaycastHit2D hit;

private:
    std::uint32_t epoch_;
    LayerMask mask_;
};

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // Box2D asserts on a zero-length ray: a zero direction or distance is a point test.
    constexpr float kLongest = 1.0e5f;
    const Vec2 forward = direction.Normalized();
    const float length = std::min(distance, kLongest);
    const b2Vec2 p1{origin.x, origin.y};
    const b2Vec2 p2{origin.x + forward.x * length, origin.y + forward.y * length};
    if (!(length > 0.0f) || (p2 - p1).LengthSquared() <= 0.0f) {
        OverlapPointAll(origin, scratchHits_, mask);
        return scratchHits_.empty() ? RaycastHit2D{} : scratchHits_.front();
    }
    NearestRay ray(epoch_, mask);
    world_->RayCast(&ray, p1, p2);
    ray.hit.distance = ray.hit.fraction * length;
    return ray.hit;
}

}  // namespace engine
