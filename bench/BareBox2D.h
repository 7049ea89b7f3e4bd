#pragma once
// The bare Box2D side of the physics benchmarks: the same shapes the engine
// makes, built with plain Box2D calls.

#include <box2d/box2d.h>

#include <span>

namespace benchbox2d {

// A polyline's edges as the engine makes them, on `body`: each segment a pair of
// one-sided edges, one per winding, the neighbouring points as ghosts, folded
// back at the free ends.
template <class Point>
void AddEdgePairs(b2Body& body, std::span<const Point> points, float friction) {
    auto at = [&](std::size_t i) { return b2Vec2(points[i].x, points[i].y); };
    for (std::size_t p = 1; p < points.size(); ++p) {
        const b2Vec2 a = at(p - 1), b = at(p);
        const b2Vec2 before = p >= 2 ? at(p - 2) : b;
        const b2Vec2 after = p + 1 < points.size() ? at(p + 1) : a;
        b2EdgeShape edge;
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.friction = friction;
        edge.SetOneSided(before, a, b, after);
        body.CreateFixture(&fd);
        edge.SetOneSided(after, b, a, before);
        body.CreateFixture(&fd);
    }
}

// A drawn line as the engine makes it, on a static body of its own.
template <class Point>
void AddLine(b2World& world, std::span<const Point> points) {
    b2BodyDef def;
    AddEdgePairs(*world.CreateBody(&def), points, 0.4f);
}

// A ball as the engine makes it: friction 0.4, angular drag 0.05, unit mass.
inline void AddBall(b2World& world, float x, float y, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angularDamping = 0.05f;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    b2MassData md;
    body->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1.0f;
    body->SetMassData(&md);
}

}  // namespace benchbox2d
