// What a player sees of every shipped level, read from the built scene: no cup
// counter runs into another element, every element lies inside the play frame,
// and a cup's drawn walls are the walls that hold its balls.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/CupOutline.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/BallCollectorCountDisplayer.h"
#include "game/gameplay/Fan.h"
#include "game/gameplay/MovingPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using gametest::GameHarness;

namespace {

using engine::Vec2;
using Quad = std::vector<Vec2>;  // a convex outline in world units

// The path names a piece in failure messages and is also matched by prefix to tell a counter's own
// label from everything else, so a suffix such as " (air)" goes after the object's path, never
// before it.
struct Drawn {
    std::string path;
    Quad outline;
};

// Takes the point on the local plane z = 0 and drops the world z, since the checks here compare
// flat outlines.
Vec2 World(const engine::Transform& t, Vec2 local) {
    const engine::Vec3 w = t.TransformPoint({local.x, local.y, 0.0f});
    return {w.x, w.y};
}

// Corners run from the low-x, low-y one to high x, then high y: size (2, 1) without offset gives
// (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5) before the transform. The offset is local, so it
// turns and scales with the object. The frame test relies on this order when it reads corners 0
// and 2.
Quad BoxOutline(const engine::Transform& t, Vec2 size, Vec2 offset = {}) {
    const Vec2 h{size.x * 0.5f, size.y * 0.5f};
    return {World(t, {offset.x - h.x, offset.y - h.y}), World(t, {offset.x + h.x, offset.y - h.y}),
            World(t, {offset.x + h.x, offset.y + h.y}), World(t, {offset.x - h.x, offset.y + h.y})};
}

// Whether two convex outlines overlap by more than `slack` (separating axes).
bool Overlap(const Quad& a, const Quad& b, float slack = 0.01f) {
    // The edge normals of both outlines are candidate axes; trying only those of one could miss
    // the axis that separates them.
    for (const Quad* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const Vec2 p = (*poly)[i];
            const Vec2 q = (*poly)[(i + 1) % poly->size()];
            Vec2 n{q.y - p.y, p.x - q.x};
            const float len = std::hypot(n.x, n.y);
            // A repeated point makes an edge of no length, which has no normal and would divide by
            // zero below.
            if (len < 1e-6f) continue;
            // With a unit normal the projections are in world units, so `slack` is a real distance
            // whatever the edge's length.
            n = {n.x / len, n.y / len};
            float amin = 1e9f, amax = -1e9f, bmin = 1e9f, bmax = -1e9f;
            for (Vec2 v : a) amin = std::min(amin, v.x * n.x + v.y * n.y), amax = std::max(amax, v.x * n.x + v.y * n.y);
            for (Vec2 v : b) bmin = std::min(bmin, v.x * n.x + v.y * n.y), bmax = std::max(bmax, v.x * n.x + v.y * n.y);
            // Spans that share less than the slack count as apart: 0..1 against 0.995..2 share
            // 0.005, and 1 < 0.995 + 0.01 returns false.
            if (amax < bmin + slack || bmax < amin + slack) return false;
        }
    }
    return true;
}

// Climbs the parent chain and compares objects by address, so the root counts as being under
// itself. The searches by type cover the whole engine, and this is what narrows them to one level
// or one cup.
bool Under(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
        if (&t->GetGameObject() == &root) return true;
    return false;
}

// Everything drawn under "Level": sprites, meshes, text, a fan's air and
// housing, and a moving bar wherever its path takes it, as world outlines.
std::vector<Drawn> DrawnUnder(engine::Engine& engine, const engine::GameObject& level) {
    std::vector<Drawn> drawn;
    for (auto* fan : engine.FindObjectsOfType<VornGames::Fan>()) {
        if (!Under(fan->GetGameObject(), level)) continue;
        drawn.push_back({fan->GetGameObject().GetPath() + " (air)", fan->ZoneCorners()});
        drawn.push_back({fan->GetGameObject().GetPath() + " (housing)", fan->HousingCorners()});
    }
    for (auto* bar : engine.FindObjectsOfType<VornGames::MovingPlatform>()) {
        if (!Under(bar->GetGameObject(), level)) continue;
        // The outline is built where the bar stands now, so this position is subtracted again when
        // the outline is moved to a path point.
        const engine::Vec3 at = bar->GetTransform().GetPosition();
        std::vector<engine::BoxCollider2D*> boxes;
        // A cart's lips are boxes on child objects, and they travel with the bar.
        bar->GetGameObject().GetComponentsInChildren(boxes);
        for (auto* box : boxes) {
            const Quad here = BoxOutline(box->GetTransform(), box->GetSize(), box->GetOffset());
            for (const Vec2 point : bar->PathPoints()) {
                Quad moved;
                // Shifts without turning: with the bar at (1, 0) and a path point (3, 2), a corner
                // at (2, 0.1) lands at (4, 2.1).
                for (const Vec2 v : here) moved.push_back({v.x + point.x - at.x, v.y + point.y - at.y});
                drawn.push_back({box->GetGameObject().GetPath() + " (on its path)", moved});
            }
        }
    }
    for (auto* s : engine.FindObjectsOfType<engine::SpriteRenderer>())
        if (Under(s->GetGameObject(), level)) drawn.push_back({s->GetGameObject().GetPath(), BoxOutline(s->GetTransform(), s->GetSize())});
    for (auto* m : engine.FindObjectsOfType<engine::MeshRenderer>()) {
        const auto* filter = m->GetGameObject().GetComponent<engine::MeshFilter>();
        // The filter and its mesh are both checked before the loop below reads the vertices.
        if (!Under(m->GetGameObject(), level) || !filter || !filter->GetSharedMesh()) continue;
        Quad q;
        // Vertices keep the mesh's stored order. The frame test needs only the points, but Overlap
        // reads neighbours as edges.
        for (const engine::Vec3& v : filter->GetSharedMesh()->GetVertices()) q.push_back(World(m->GetTransform(), {v.x, v.y}));
        drawn.push_back({m->GetGameObject().GetPath(), q});
    }
    for (auto* label : engine.FindObjectsOfType<engine::TextLabel>()) {
        // A label on a plain Transform has no rectangle to measure and is left out.
        auto* rect = dynamic_cast<engine::RectTransform*>(&label->GetTransform());
        if (!Under(label->GetGameObject(), level) || !rect) continue;
        Quad q;
        // These corners are in world space already, so they must not go through World again.
        for (const engine::Vec3& c : rect->GetWorldCorners()) q.push_back({c.x, c.y});
        drawn.push_back({label->GetGameObject().GetPath(), q});
    }
    return drawn;
}

class LevelLayout : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game.Engine().GetPrefs().SetInt("Scene", GetParam());  // as --scene N: the level manager keeps it open
        ASSERT_TRUE(game.LoadBuildIndex(GetParam()));
        level = game.Engine().Find("Level");
        ASSERT_NE(level, nullptr) << "every level keeps its pieces under \"Level\"";
    }
    GameHarness game;
    // Found in SetUp. A fatal failure there makes gtest skip the test body, so the tests can
    // dereference this without a check.
    engine::GameObject* level = nullptr;
};

// Splits the drawn pieces by path: those below a counter are its label, and each is compared with
// every piece that is not below the same counter, other cups' counters included.
TEST_P(LevelLayout, NoCupCounterMeetsAnotherElement) {
    const std::vector<Drawn> drawn = DrawnUnder(game.Engine(), *level);
    for (auto* counter : game.Engine().FindObjectsOfType<VornGames::BallCollectorCountDisplayer>()) {
        // The closing slash keeps a counter "Cup/Count" from claiming "Cup/Count2/Text". It also
        // means that only pieces on the counter's descendants count as its label, not one on the
        // counter object itself.
        const std::string prefix = counter->GetGameObject().GetPath() + "/";
        for (const Drawn& label : drawn) {
            if (label.path.rfind(prefix, 0) != 0) continue;
            for (const Drawn& other : drawn) {
                if (other.path.rfind(prefix, 0) == 0) continue;
                EXPECT_FALSE(Overlap(label.outline, other.outline)) << label.path << " runs into " << other.path;
            }
        }
    }
}

TEST_P(LevelLayout, EveryElementLiesInsideThePlayFrame) {
    const engine::GameObject* wall = game.Engine().Find("Backdrop/DrawableWall");
    ASSERT_NE(wall, nullptr);
    const auto* picture = wall->GetComponent<engine::SpriteRenderer>();
    const Quad frame = BoxOutline(wall->GetTransform(), picture->GetSize());
    // Opposite corners give the frame's limits, which holds as long as the wall is neither rotated
    // nor mirrored.
    const float left = frame[0].x, bottom = frame[0].y, right = frame[2].x, top = frame[2].y;
    // Box colliders are added to the drawn pieces so that a box without a picture has to stay
    // inside the frame too.
    std::vector<Drawn> pieces = DrawnUnder(game.Engine(), *level);
    for (auto* box : game.Engine().FindObjectsOfType<engine::BoxCollider2D>())
        if (Under(box->GetGameObject(), *level))
            pieces.push_back({box->GetGameObject().GetPath() + " (collider)",
                              BoxOutline(box->GetTransform(), box->GetSize(), box->GetOffset())});
    for (const Drawn& piece : pieces) {
        // Corners are enough: the frame is a rectangle, so a piece whose corners are all inside
        // lies inside as a whole.
        for (Vec2 v : piece.outline) {
            EXPECT_TRUE(v.x >= left - 0.01f && v.x <= right + 0.01f && v.y >= bottom - 0.01f && v.y <= top + 0.01f)
                << piece.path << " reaches (" << v.x << ", " << v.y << "), outside the frame " << left << ".." << right
                << " x " << bottom << ".." << top;
        }
    }
}

// The distance from `p` to the closed outline `loop`.
float DistanceTo(const Quad& loop, Vec2 p) {
    // An empty loop leaves this huge value, which fails the caller's limit instead of passing
    // unnoticed.
    float best = 1e9f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        const Vec2 ab{b.x - a.x, b.y - a.y};
        // The share of the way from a to b at which p projects; the floor under the divisor turns
        // an edge of no length into its point a. For a = (0, 0), b = (2, 0), p = (3, 1) it is 6 /
        // 4 = 1.5, clamped to 1, and the distance is measured to b, about 1.41.
        float t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / std::max(1e-9f, ab.x * ab.x + ab.y * ab.y);
        t = std::clamp(t, 0.0f, 1.0f);
        best = std::min(best, std::hypot(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y));
    }
    return best;
}

// The cup's picture outline is its edge loop, and every other solid piece of it is drawn where it is.
void ExpectCupWallsDrawn(engine::Engine& engine) {
    // The ASSERTs below return from this function at the first cup that fails them, leaving later
    // cups unchecked, and they compile only because it returns void.
    for (auto* cup : engine.FindObjectsOfType<VornGames::BallCollector>()) {
        const engine::GameObject& root = cup->GetGameObject();
        const engine::SpriteRenderer* picture = nullptr;
        for (auto* s : engine.FindObjectsOfType<engine::SpriteRenderer>())
            if (Under(s->GetGameObject(), root) && s->GetShape() == engine::SpriteShape::Cup) picture = s;
        ASSERT_NE(picture, nullptr) << root.GetPath() << " draws no cup";
        const Vec2 size = picture->GetSize();
        Quad outline;
        // CupOutline is given half the size. A flip mirrors the local points, so it has to be
        // applied before the transform to world space.
        for (Vec2 v : engine::CupOutline({size.x * 0.5f, size.y * 0.5f}))
            outline.push_back(World(picture->GetTransform(), {picture->GetFlipX() ? -v.x : v.x, picture->GetFlipY() ? -v.y : v.y}));
        bool walled = false;
        for (auto* edge : engine.FindObjectsOfType<engine::EdgeCollider2D>()) {
            if (!Under(edge->GetGameObject(), root)) continue;
            walled = true;
            // A wall point may lie anywhere along a drawn edge, so it is measured against the
            // whole outline and not just its corners.
            for (Vec2 p : edge->GetPoints())
                EXPECT_LT(DistanceTo(outline, World(edge->GetTransform(), p)), 0.01f) << edge->GetGameObject().GetPath();
            // The reverse check: without it, an edge collider covering only part of the cup would
            // pass. The nearest point is sought per collider, so each edge collider must reach
            // every corner by itself.
            for (Vec2 corner : outline) {
                float nearest = 1e9f;
                for (Vec2 p : edge->GetPoints()) {
                    const Vec2 w = World(edge->GetTransform(), p);
                    nearest = std::min(nearest, std::hypot(w.x - corner.x, w.y - corner.y));
                }
                EXPECT_LT(nearest, 0.01f) << root.GetPath() << ": a corner of the drawn cup has no wall";
            }
        }
        // With no edge collider the loop above checks nothing, so its absence has to fail here.
        EXPECT_TRUE(walled) << root.GetPath() << ": the drawn cup's outline holds no ball";
        // Any other solid piece of the cup is drawn exactly where it holds balls, and the other way round.
        for (auto* box : engine.FindObjectsOfType<engine::BoxCollider2D>()) {
            if (!Under(box->GetGameObject(), root) || box->IsTrigger()) continue;
            const auto* sprite = box->GetGameObject().GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr) << box->GetGameObject().GetPath() << ": a cup wall nobody sees";
            // Picture and box sit on one object and share its transform, so their local sizes can
            // be compared directly.
            EXPECT_NEAR(sprite->GetSize().x, box->GetSize().x, 0.001f) << box->GetGameObject().GetPath();
            EXPECT_NEAR(sprite->GetSize().y, box->GetSize().y, 0.001f) << box->GetGameObject().GetPath();
        }
        // The other direction: a box-shaped sprite in the cup needs a solid box collider on the
        // same object, and a trigger does not count.
        for (auto* s : engine.FindObjectsOfType<engine::SpriteRenderer>()) {
            if (!Under(s->GetGameObject(), root) || s == picture || s->GetShape() != engine::SpriteShape::Box) continue;
            const auto* box = s->GetGameObject().GetComponent<engine::BoxCollider2D>();
            EXPECT_TRUE(box && !box->IsTrigger()) << s->GetGameObject().GetPath() << ": a drawn cup wall that holds nothing";
        }
    }
}

TEST_P(LevelLayout, ACupsDrawnWallsAreItsColliders) { ExpectCupWallsDrawn(game.Engine()); }

TEST(CupTemplate, ItsDrawnWallsAreItsColliders) {
    GameHarness game;
    auto* loader = game.Engine().GetSubsystem<engine::data::DataLoader>();
    auto demo = loader->Demo("elements");  // places the Cup template
    // The demo is tested before it is dereferenced and moved from; && stops at an empty one.
    ASSERT_TRUE(demo && game.Engine().LoadSceneNow(std::move(*demo)));
    // Without a cup in the scene the check below would loop over nothing and pass.
    ASSERT_FALSE(game.Engine().FindObjectsOfType<VornGames::BallCollector>().empty());
    ExpectCupWallsDrawn(game.Engine());
}

// Build indices from 2 up to the last scene: a count of 5 gives 2, 3 and 4. gtest calls this while
// registering the tests, before any of them runs, so it needs a harness of its own.
std::vector<int> Levels() {
    GameHarness game;
    std::vector<int> levels;
    for (int i = 2; i < game.Engine().SceneCount(); ++i) levels.push_back(i);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, testing::ValuesIn(Levels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
