#include "engine/physics2d/SweepGuard.h"

#include "engine/physics2d/FixtureCollector.h"

#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A body that moves less than this share of its thickness in a step is
// stopped by the discrete contact before its centre can cross a thin shape.
constexpr float kSafeShare = 0.5f;

b2AABB SweptBox(const b2Body& body, const b2Sweep& sweep) {
    b2Transform start, end;
    sweep.GetTransform(&start, 0.0f);
    sweep.GetTransform(&end, 1.0f);
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape& shape = *f->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            for (const b2Transform* xf : {&start, &end}) {
                b2AABB b;
                shape.ComputeAABB(&b, *xf, child);
                if (first) box = b;
                else box.Combine(b);
                first = false;
            }
        }
    }
    if (first) box.lowerBound = box.upperBound = sweep.c;
    return box;
}

// A drawn segment is two one-sided edges back to back, the same to a sweep:
// only the one whose first point comes first is swept against.
bool SecondSideOfASegment(const b2Fixture& f) {
    if (f.GetShape()->GetType() != b2Shape::e_edge) return false;
    const auto& edge = static_cast<const b2EdgeShape&>(*f.GetShape());
    if (!edge.m_oneSided) return false;
    const b2Vec2 a = edge.m_vertex1, b = edge.m_vertex2;
    return a.x > b.x || (a.x == b.x && a.y > b.y);
}

}  // namespace

bool SweepGuard::Before(b2World& world) {
    starts_.clear();
    bool bullets = false;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        starts_.push_back({b, b->GetWorldCenter(), b->GetAngle()});
        bullets = bullets || b->IsBullet();
    }
    return bullets;
}

SweepGuard::Size SweepGuard::Measure(const b2Body& body) {
    // Thickness: the smallest width of a solid shape. Reach: how far from the
    // centre of mass a point moves when the body turns; a ball turning about
    // its own centre sweeps nothing new.
    Size size;
    const b2Vec2 centre = body.GetLocalCenter();
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        const b2Shape& shape = *f->GetShape();
        if (shape.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            size.thickness = std::min(size.thickness, 2.0f * circle.m_radius);
            size.reach = std::max(size.reach, b2Distance(circle.m_p, centre));
            continue;
        }
        b2AABB box;
        shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
        const b2Vec2 extent = box.upperBound - box.lowerBound;
        size.thickness = std::min(size.thickness, std::min(extent.x, extent.y));
        const b2Vec2 far{std::max(std::fabs(box.lowerBound.x - centre.x), std::fabs(box.upperBound.x - centre.x)),
                         std::max(std::fabs(box.lowerBound.y - centre.y), std::fabs(box.upperBound.y - centre.y))};
        size.reach = std::max(size.reach, far.Length());
    }
    return size;
}

b2Sweep SweepGuard::SweepOf(const Start& s) {
    b2Sweep sweep;
    sweep.localCenter = s.body->GetLocalCenter();
    sweep.c0 = s.center;
    sweep.a0 = s.angle;
    sweep.c = s.body->GetWorldCenter();
    sweep.a = s.body->GetAngle();
    sweep.alpha0 = 0.0f;
    return sweep;
}

bool SweepGuard::Fast(const Start& s) {
    const Size size = Measure(*s.body);
    if (size.thickness == b2_maxFloat) return false;  // nothing solid to guard
    const float travel = b2Distance(s.center, s.body->GetWorldCenter()) + std::fabs(s.body->GetAngle() - s.angle) * size.reach;
    return travel > kSafeShare * size.thickness;
}

bool SweepGuard::NearFastKinematic(const b2AABB& box) const {
    return std::any_of(kinematicBoxes_.begin(), kinematicBoxes_.end(), [&box](const b2AABB& k) { return b2TestOverlap(k, box); });
}

void SweepGuard::After(b2World& world) {
    caught_ = 0;
    fastKinematic_.clear();
    kinematicBoxes_.clear();
    for (const Start& s : starts_) {
        if (s.body->GetType() != b2_kinematicBody || !Fast(s)) continue;
        fastKinematic_.push_back(&s);
        kinematicBoxes_.push_back(SweptBox(*s.body, SweepOf(s)));
    }
    for (const Start& s : starts_) {
        if (s.body->GetType() != b2_dynamicBody || !s.body->IsEnabled()) continue;
        if (Fast(s) || (!kinematicBoxes_.empty() && NearFastKinematic(SweptBox(*s.body, SweepOf(s))))) Guard(world, s);
    }
}

void SweepGuard::Guard(b2World& world, const Start& s) {
    b2Body& body = *s.body;
    const b2Sweep sweep = SweepOf(s);
    found_.clear();
    physics2d::FixtureCollector collect(found_);
    world.QueryAABB(&collect, SweptBox(body, sweep));

    float first = 1.0f;
    const Start* by = nullptr;  // the kinematic body it met first, if any
    for (b2Fixture* other : found_) {
        b2Body& ob = *other->GetBody();
        if (&ob == &body || ob.GetType() == b2_dynamicBody || other->IsSensor()) continue;
        if (SecondSideOfASegment(*other)) continue;
        const auto moving = std::find_if(fastKinematic_.begin(), fastKinematic_.end(), [&ob](const Start* k) { return k->body == &ob; });
        b2Sweep otherSweep;
        if (moving != fastKinematic_.end()) {
            otherSweep = SweepOf(**moving);
        } else {
            otherSweep.localCenter = ob.GetLocalCenter();
            otherSweep.c0 = otherSweep.c = ob.GetWorldCenter();
            otherSweep.a0 = otherSweep.a = ob.GetAngle();
            otherSweep.alpha0 = 0.0f;
        }
        for (b2Fixture* mine = body.GetFixtureList(); mine; mine = mine->GetNext()) {
            if (mine->IsSensor() || !filter_->ShouldCollide(mine, other)) continue;
            for (int child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                b2TOIInput input;
                input.proxyA.Set(mine->GetShape(), 0);
                input.proxyB.Set(other->GetShape(), child);
                input.sweepA = sweep;
                input.sweepB = otherSweep;
                input.tMax = first;
                b2TOIOutput out;
                b2TimeOfImpact(&out, &input);
                // Touching at the start is the discrete contact's business.
                if (out.state != b2TOIOutput::e_touching || out.t <= 0.0f || out.t >= first) continue;
                first = out.t;
                by = moving != fastKinematic_.end() ? *moving : nullptr;
            }
        }
    }
    if (first >= 1.0f) return;
    ++caught_;
    b2Transform at;
    sweep.GetTransform(&at, first);
    if (by) {
        // Met by a moving bar: ride on it for the rest of the step, at its speed there.
        b2Transform barThen, barNow;
        SweepOf(*by).GetTransform(&barThen, first);
        barNow = by->body->GetTransform();
        at.p = b2Mul(barNow, b2MulT(barThen, at.p));
        body.SetLinearVelocity(by->body->GetLinearVelocityFromWorldPoint(body.GetWorldCenter()));
    }
    body.SetTransform(at.p, at.q.GetAngle());
}

}  // namespace engine
