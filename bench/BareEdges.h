#pragma once
// The edge shapes the engine makes for a polyline, built with bare Box2D calls,
// for the baselines: each segment one one-sided edge per winding, the
// neighbouring points as ghosts, folded back at the free ends.

#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <span>

namespace bench {

inline void AddBareEdgePairs(b2Body& body, std::span<const engine::Vec2> points, float friction) {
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

}  // namespace bench
