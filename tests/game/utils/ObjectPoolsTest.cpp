// The keyed pool (first in, first out by name) and the generic pool (last in,
// first out), with the spawner demo and its shredder.

#include "engine/core/Engine.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "game/utils/ObjectPoolByName.h"
#include "game/utils/ObjectPoolVorn.h"
#include "game/utils/PoolObject.h"
#include "game/demos/SpawnerExample.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using SO::ObjectPoolByName;
using SO::ObjectPoolButBetter::ObjectPoolVorn;
using SO::ObjectPoolButBetter::PoolObject;
using SO::ObjectPoolButBetter::SpawnerExample;

namespace {

// Every test gets its own engine with the pools scene freshly loaded, so nothing parked by one
// test can reach another.
class Pools : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot be
    // used in a constructor.
    Pools() { EXPECT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/pools.json"))); }

    engine::Engine& E() { return game.Engine(); }
    ObjectPoolByName& ByName() { return *ObjectPoolByName::Instance(E()); }
    GameObject& Coin() { return *E().Find("Coin"); }
    GameObject& CubeTemplate() { return E().LoadTemplate("PoolCube"); }
    // Pool objects in the scene beyond the five the fixture's spawner parks.
    int PoolObjects() { return static_cast<int>(E().FindObjectsOfType<PoolObject>(true).size()) - 5; }

    gametest::GameHarness game;
};

TEST_F(Pools, ByNameGivesACopyNamedAsTheOriginalThenParkedObjectsOldestFirst) {
    GameObject& a = ByName().GetSceneObject(Coin());
    GameObject& b = ByName().GetSceneObject(Coin());
    // With nothing parked the pool copies the original and never hands out the scene's own coin.
    EXPECT_NE(&a, &Coin());
    EXPECT_EQ(a.GetName(), "Coin");
    EXPECT_TRUE(a.IsActiveSelf());
    ByName().PoolSceneObject(a);
    ByName().PoolSceneObject(b);
    ByName().PoolSceneObject(a);  // parked already: ignored
    EXPECT_FALSE(a.IsActiveSelf());
    // Two, not three: a second entry for the same object would later hand it to two callers at
    // once.
    EXPECT_EQ(ByName().ParkedCount("Coin"), 2);

    EXPECT_EQ(&ByName().GetSceneObject(Coin()), &a);
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_EQ(&ByName().GetSceneObject(Coin()), &b);
    // Both parked coins are out again, so this request has to make a new copy.
    GameObject& c = ByName().GetSceneObject(Coin());
    EXPECT_NE(&c, &a);
    EXPECT_NE(&c, &b);
}

TEST_F(Pools, ByNamePassesOverParkedObjectsThatWereDestroyedAndParksNoDyingOne) {
    GameObject& a = ByName().GetSceneObject(Coin());
    GameObject& b = ByName().GetSceneObject(Coin());
    ByName().PoolSceneObject(a);
    ByName().PoolSceneObject(b);
    E().Destroy(&a);
    // The destruction takes effect during this frame; afterwards the entry for the first coin no
    // longer counts and the next request passes over it to the second.
    game.RunFrames(1);
    EXPECT_EQ(ByName().ParkedCount("Coin"), 1);
    EXPECT_EQ(&ByName().GetSceneObject(Coin()), &b);

    E().Destroy(&b);
    // No frame has run since Destroy, so the coin still exists but is on its way out. Parking it
    // would leave an entry for an object about to vanish.
    ByName().PoolSceneObject(b);
    EXPECT_EQ(ByName().ParkedCount("Coin"), 0);
}

TEST_F(Pools, GenericPoolMakesItsCopiesUpFrontAndIsLastInFirstOut) {
    // Five copies are made here, on top of the five that PoolObjects leaves out of its count.
    auto pool = ObjectPoolVorn<PoolObject>::Create(CubeTemplate(), 5);
    EXPECT_EQ(pool->PooledCount(), 5);
    EXPECT_EQ(PoolObjects(), 5);
    std::vector<PoolObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(&pool->Pull());
    EXPECT_EQ(PoolObjects(), 5);  // five pulls made nothing
    EXPECT_EQ(pool->PooledCount(), 0);
    pool->Pull();
    EXPECT_EQ(PoolObjects(), 6);  // the sixth made a copy

    out[1]->GetGameObject().SetActive(false);  // its disabled hook pushes it
    out[3]->GetGameObject().SetActive(false);
    // Switching an object off is enough to return it: no Push is called here. Object 1 went in
    // before object 3, so object 3 comes out first.
    EXPECT_EQ(pool->PooledCount(), 2);
    EXPECT_EQ(&pool->Pull(), out[3]);
    EXPECT_EQ(&pool->Pull(), out[1]);
}

TEST_F(Pools, GenericPoolIgnoresPushesOfParkedOrDyingObjectsAndSkipsDestroyedOnes) {
    int pushes = 0;
    // Starts with no copies, so each pull from the empty pool makes one; the callback counts the
    // pushes the pool accepts.
    auto pool = ObjectPoolVorn<PoolObject>::Create(CubeTemplate(), nullptr, [&](PoolObject&) { ++pushes; }, 0);
    PoolObject& a = pool->Pull(Vec3{1, 2, 0});
    EXPECT_EQ(a.GetTransform().GetPosition().x, 1.0f);
    PoolObject& b = pool->Pull();
    a.GetGameObject().SetActive(false);
    // The line above has already parked this object through its disabled hook, so this push must
    // change neither the pooled count nor the number of callbacks.
    pool->Push(a);  // parked already
    EXPECT_EQ(pool->PooledCount(), 1);
    EXPECT_EQ(pushes, 1);

    E().Destroy(&a.GetGameObject());
    game.RunFrames(1);
    // The destroyed object was parked, and the count falls from 1 to 0 without a pull having to
    // discover the dead entry first.
    EXPECT_EQ(pool->PooledCount(), 0);
    E().Destroy(&b.GetGameObject());
    game.RunFrames(1);  // b's disabled hook pushes it while it dies: ignored
    // A refused push does not reach the callback either, so the total stays at the one push
    // accepted earlier.
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(pool->PooledCount(), 0);
    EXPECT_EQ(PoolObjects(), 0);
    pool->Pull();
    EXPECT_EQ(PoolObjects(), 1);
}

TEST_F(Pools, AnObjectKeepsItsPoolAliveAndGoesBackToItAfterThePoolIsReplaced) {
    auto first = ObjectPoolVorn<PoolObject>::Create(CubeTemplate(), 0);
    std::weak_ptr<ObjectPoolVorn<PoolObject>> watch = first;
    PoolObject& cube = first->Pull();
    // The assignment gives up the test's only shared pointer to the first pool. The weak pointer
    // does not keep it alive, so if it has not expired, the pulled cube must be holding it.
    first = ObjectPoolVorn<PoolObject>::Create(CubeTemplate(), 0);  // the old one is dropped
    ASSERT_FALSE(watch.expired());
    cube.GetGameObject().SetActive(false);
    // The cube returns to the pool it came from, even though a newer pool for the same template
    // exists.
    EXPECT_EQ(watch.lock()->PooledCount(), 1);
    EXPECT_EQ(first->PooledCount(), 0);
}

TEST_F(Pools, ASceneUnloadWithObjectsOutLeavesThePoolEmptyAndUsable) {
    auto pool = ObjectPoolVorn<PoolObject>::Create(CubeTemplate(), 2);
    pool->Pull();
    pool->Pull();
    // The pool started with two copies, so this third pull makes one more and all three are out
    // when the scene is replaced.
    pool->Pull();
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/pools.json")));
    // The pool outlives the scene, but none of the objects lost with the scene may be left parked
    // in it.
    EXPECT_EQ(pool->PooledCount(), 0);
    pool->Pull();
    EXPECT_EQ(PoolObjects(), 1);  // the new scene's spawner parked its own, plus this one
}

TEST_F(Pools, SpawnerPullsACubeAtRestAndTheShredderSendsItBackToBePulledNext) {
    // Two short taps at the same spot, the second at frame 150, long enough after the first for
    // the cube to fall and come back.
    game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 300}]},
                             {"frame": 1, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 300}]},
                             {"frame": 150, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 300}]},
                             {"frame": 151, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 300}]}]})");
    auto pool = SpawnerExample::CubePool(E());
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->PooledCount(), 5);
    // Runs timeline frame 0, where the first tap begins: one of the five parked cubes goes out.
    game.RunFrames(1);
    ASSERT_EQ(pool->PooledCount(), 4);
    std::vector<PoolObject*> active = E().FindObjectsOfType<PoolObject>();
    ASSERT_EQ(active.size(), 1u);
    const Handle<PoolObject> cube(active[0]);
    EXPECT_EQ(cube->GetTransform().GetPosition().y, 5.0f);
    EXPECT_EQ(cube->GetComponent<engine::Rigidbody3D>()->GetVelocity().y, 0.0f);

    // Runs frames 1 to 140, about 2.3 s of falling at 60 frames a second.
    game.RunFrames(140);  // it falls into the shredder
    EXPECT_FALSE(cube->GetGameObject().IsActiveSelf());
    EXPECT_EQ(pool->PooledCount(), 5);
    // Runs frames 141 to 150, so the second tap begins on the very last of them and the cube is
    // seen at its starting height before it has fallen.
    game.RunFrames(10);
    // The same cube comes out again because it was parked last, after the four that never left,
    // and the pool is last in, first out.
    EXPECT_TRUE(cube->GetGameObject().IsActiveSelf());
    EXPECT_EQ(cube->GetTransform().GetPosition().y, 5.0f);
}

}  // namespace
