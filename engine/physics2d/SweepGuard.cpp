#include "engine/physics2d/SweepGuard.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A pair that closed in by less than this share of the body's thickness in a
// step cannot have sunk past the limit from a resting contact: Box2D's own
// contact holds it.
constexpr float kQuietShare = 0.1f;
// Cores nearer than this count as overlapping.
constexpr float kTouchingCores = 1.0e-4f;
// A push-out goes a little past the limit, so a body pressed there is not pushed every step.
constexpr float kPushMargin = 1.05f;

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
// only the one whose first point comes first is judged.
bool SecondSideOfASegment(const b2Fixture& f) {
    if (f.GetShape()->GetType() != b2Shape::e_edge) return false;
    const auto& edge = static_cast<const b2EdgeShape&>(*f.GetShape());
    if (!edge.m_oneSided) return false;
    const b2Vec2 a = edge.m_vertex1, b = edge.m_vertex2;
    return a.x > b.x || (a.x == b.x && a.y > b.y);
}

b2Sweep StillSweep(const b2Body& body) {
    b2Sweep s;
    s.localCenter = body.GetLocalCenter();
    s.c0 = s.c = body.GetWorldCenter();
    s.a0 = s.a = body.GetAngle();
    s.alpha0 = 0.0f;
    return s;
}

// The cores of two shapes at time t of their sweeps: how far apart, and the
// direction from the other's nearest point to mine.
struct Gap {
    float distance = 0.0f;
    b2Vec2 normal{0.0f, 0.0f};
};

Gap GapAt(const b2DistanceProxy& mine, const b2DistanceProxy& other, const b2Sweep& mySweep, const b2Sweep& otherSweep, float t) {
    b2DistanceInput input;
    input.proxyA = mine;
    input.proxyB = other;
    mySweep.GetTransform(&input.transformA, t);
    otherSweep.GetTransform(&input.transformB, t);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    Gap gap;
    gap.distance = out.distance;
    if (out.distance > kTouchingCores) gap.normal = (1.0f / out.distance) * (out.pointA - out.pointB);
    return gap;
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
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), child);
            const b2Vec2 extent = box.upperBound - box.lowerBound;
            size.thickness = std::min(size.thickness, std::max(std::min(extent.x, extent.y), 2.0f * shape.m_radius));
            const b2Vec2 far{std::max(std::fabs(box.lowerBound.x - centre.x), std::fabs(box.upperBound.x - centre.x)),
                             std::max(std::fabs(box.lowerBound.y - centre.y), std::fabs(box.upperBound.y - centre.y))};
            size.reach = std::max(size.reach, far.Length());
        }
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

float SweepGuard::Travel(const Start& s, const Size& size) {
    return b2Distance(s.center, s.body->GetWorldCenter()) + std::fabs(s.body->GetAngle() - s.angle) * size.reach;
}

const SweepGuard::Mover* SweepGuard::FindMover(const b2Body& body) const {
    const auto it = std::find_if(movers_.begin(), movers_.end(), [&body](const Mover& m) { return m.start->body == &body; });
    return it == movers_.end() ? nullptr : &*it;
}

bool SweepGuard::NearABar(const b2Body& body) const {
    // Box2D has just boxed each shape over the step (from the same start and
    // end poses the swept box is made of): a body whose boxes, widened for
    // rounding, meet no bar's box cannot be near one, and most bodies are not.
    constexpr float kRoundingMargin = b2_linearSlop;
    b2AABB near;
    bool first = true;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (first) near = f->GetAABB(child);
            else near.Combine(f->GetAABB(child));
            first = false;
        }
    }
    if (first) return true;  // no shape: let the swept box decide
    const b2Vec2 margin{kRoundingMargin, kRoundingMargin};
    near.lowerBound -= margin;
    near.upperBound += margin;
    return std::any_of(movers_.begin(), movers_.end(), [&near](const Mover& m) { return b2TestOverlap(m.box, near); });
}

float SweepGuard::BarTravelNear(const b2AABB& box) const {
    float most = 0.0f;
    for (const Mover& m : movers_)
        if (b2TestOverlap(m.box, box)) most = std::max(most, m.travel);
    return most;
}

void SweepGuard::After(b2World&) {
    caught_ = 0;
    movers_.clear();
    for (const Start& s : starts_) {
        if (s.body->GetType() != b2_kinematicBody || !s.body->IsEnabled()) continue;
        const float travel = Travel(s, Measure(*s.body));
        if (travel <= 0.0f) continue;
        const b2Sweep sweep = SweepOf(s);
        movers_.push_back({&s, sweep, SweptBox(*s.body, sweep), travel});
    }
    for (const Start& s : starts_) {
        if (s.body->GetType() != b2_dynamicBody || !s.body->IsEnabled()) continue;
        const Size size = Measure(*s.body);
        if (size.thickness == b2_maxFloat) continue;  // nothing solid to guard
        float closing = Travel(s, size);
        if (!movers_.empty() && NearABar(*s.body)) closing += BarTravelNear(SweptBox(*s.body, SweepOf(s)));
        if (closing > kQuietShare * size.thickness) Guard(s, closing);
    }
    if (!movers_.empty()) GuardSleepersInTheWay();
}

void SweepGuard::GuardSleepersInTheWay() {
    // A sleeping body is in no island of the step until a contact touches: a
    // bar that came far enough in one step met it without one.
    sleepers_.clear();
    for (const Mover& m : movers_) {
        for (const b2ContactEdge* ce = m.start->body->GetContactList(); ce; ce = ce->next) {
            b2Body* b = ce->other;
            if (b->GetType() != b2_dynamicBody || b->IsAwake() || !b->IsEnabled()) continue;
            if (std::any_of(sleepers_.begin(), sleepers_.end(), [b](const Start& s) { return s.body == b; })) continue;
            sleepers_.push_back({b, b->GetWorldCenter(), b->GetAngle()});
        }
    }
    for (const Start& s : sleepers_) {
        const float closing = BarTravelNear(SweptBox(*s.body, SweepOf(s)));
        if (closing > kQuietShare * Measure(*s.body).thickness) Guard(s, closing);
    }
}

void SweepGuard::Guard(const Start& s, float closing) {
    b2Body& body = *s.body;
    const b2Sweep sweep = SweepOf(s);
    Verdict verdict;
    // Box2D keeps a contact for every pair of shapes whose padded boxes
    // overlap, made after the step from boxes that cover the whole step's
    // path (a bar's too), and only for pairs the layer filter lets meet: every
    // shape the body could have met this step is among them.
    for (b2ContactEdge* ce = body.GetContactList(); ce; ce = ce->next) {
        const b2Body& ob = *ce->other;
        if (ob.GetType() == b2_dynamicBody || !ob.IsEnabled()) continue;
        b2Contact& c = *ce->contact;
        const bool mineIsA = c.GetFixtureA()->GetBody() == &body;
        b2Fixture& mine = mineIsA ? *c.GetFixtureA() : *c.GetFixtureB();
        b2Fixture& other = mineIsA ? *c.GetFixtureB() : *c.GetFixtureA();
        if (mine.IsSensor() || other.IsSensor() || SecondSideOfASegment(other)) continue;
        if (!filter_->ShouldCollide(&mine, &other)) continue;  // refiltered since the contact was made
        Pair pair;
        pair.mine = mine.GetShape();
        pair.other = other.GetShape();
        pair.child = mineIsA ? c.GetChildIndexB() : c.GetChildIndexA();
        pair.mySweep = &sweep;
        pair.mover = FindMover(ob);
        pair.otherSweep = pair.mover ? pair.mover->sweep : StillSweep(ob);
        pair.closing = closing;
        // A ball's centre keeps three quarters of its radius from the other's
        // surface; other shapes keep their cores apart.
        pair.closest = 0.0f;
        if (pair.mine->GetType() == b2Shape::e_circle) {
            pair.closest = kClosestShare * pair.mine->m_radius;
            if (pair.other->GetType() == b2Shape::e_circle) pair.closest += pair.other->m_radius;
        }
        Judge(pair, verdict);
    }
    Apply(body, sweep, verdict);
}

void SweepGuard::Judge(const Pair& pair, Verdict& verdict) const {
    b2DistanceProxy mine, other;
    mine.Set(pair.mine, 0);
    other.Set(pair.other, pair.child);
    const Gap end = GapAt(mine, other, *pair.mySweep, pair.otherSweep, 1.0f);
    const bool sank = end.distance < pair.closest || end.distance <= kTouchingCores;
    if (!sank) {
        // To reach the other side the pair must have closed by the whole gap
        // there and back (a head-on crossing closes by exactly that: keep a margin).
        constexpr float kRounding = 1.001f;
        if (kRounding * pair.closing < end.distance) return;
        if (kRounding * pair.closing < end.distance + GapAt(mine, other, *pair.mySweep, pair.otherSweep, 0.0f).distance) return;
    }
    b2TOIInput input;
    input.proxyA = mine;
    input.proxyB = other;
    input.sweepA = *pair.mySweep;
    input.sweepB = pair.otherSweep;
    input.tMax = 1.0f;
    b2TOIOutput toi;
    b2TimeOfImpact(&toi, &input);
    // Separated all along: it only came near. Overlapping from the start: too late to judge.
    if (toi.state != b2TOIOutput::e_touching) return;
    const Gap touch = GapAt(mine, other, *pair.mySweep, pair.otherSweep, toi.t);
    const bool crossed = end.distance <= kTouchingCores || b2Dot(touch.normal, end.normal) < 0.0f;
    if (!sank && !crossed) return;
    if (crossed || toi.t > 0.0f) {
        if (toi.t < verdict.backTo) {
            verdict.backTo = toi.t;
            verdict.by = pair.mover;
        }
        return;
    }
    // Touching from the start and pressed deeper: out along the surface's normal.
    const float depth = kPushMargin * pair.closest - end.distance;
    if (depth > verdict.pushLength) {
        verdict.pushLength = depth;
        verdict.push = depth * end.normal;
    }
}

void SweepGuard::Apply(b2Body& body, const b2Sweep& sweep, const Verdict& verdict) {
    if (verdict.backTo < 1.0f) {
        ++caught_;
        const float t = verdict.backTo;
        b2Transform at;
        sweep.GetTransform(&at, t);
        float angle = sweep.a0 + t * (sweep.a - sweep.a0);
        if (verdict.by) {
            // Met by a moving bar: ride on it for the rest of the step.
            const b2Sweep& bar = verdict.by->sweep;
            b2Transform barThen;
            bar.GetTransform(&barThen, t);
            at.p = b2Mul(verdict.by->start->body->GetTransform(), b2MulT(barThen, at.p));
            angle += (1.0f - t) * (bar.a - bar.a0);
        }
        body.SetAwake(true);
        body.SetTransform(at.p, angle);
        return;
    }
    if (verdict.pushLength > 0.0f) {
        ++caught_;
        body.SetAwake(true);
        body.SetTransform(body.GetPosition() + verdict.push, body.GetAngle());
    }
}

}  // namespace engine
