/*
 * Covers the pool that keeps inactive copies of templates for reuse, from spawning and recycling
 * to startup pools and fields read from scene data. A template must be registered first, by
 * CreatePool or a startup entry; copies of any other template are untracked and are destroyed when
 * recycled. Tracked copies move between a parked list and a spawned list, and the tests read both
 * through counts and handles. Destruction waits for the end of the frame, so tests run a frame to
 * tell a copy marked for it from one that is gone.
 */
#include "game/utils/ObjectPoolByTemplate.h"
#include "game/utils/ObjectPoolExtensions.h"
#include "game/utils/UtilsTypes.h"

#include <gtest/gtest.h>

#include <string>

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Quat;
using engine::Scene;
using engine::SceneEntry;
using engine::Transform;
using engine::Vec3;
using VornGames::ObjectPoolByTemplate;
using VornGames::ObjectPoolExtensions;
using VornGames::StartupPool;
using VornGames::StartupPoolMode;
using Pool = VornGames::ObjectPoolByTemplate;

namespace {

// A short-lived effect that counts its hooks (run-time state, not copied).
class Effect : public engine::Component {
public:
    int awakes = 0;
    int enables = 0;
    Vec3 awakePosition;
    Handle<GameObject> recycleOnDisable;  // gives another copy back when this one goes

    void Awake() override {
        ++awakes;
        // Keeping the position seen here lets a test tell whether the copy was already placed when
        // its creation hook ran.
        awakePosition = GetTransform().GetPosition();
    }
    void OnEnable() override { ++enables; }
    // When the pool deactivates this copy, Recycle is entered again from inside the outer call.
    // With the handle empty or its object gone, nothing happens.
    void OnDisable() override {
        if (GameObject* other = recycleOnDisable.Get()) Pool::Recycle(*other);
    }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        VornGames::RegisterUtilsTypes(e.GetTypes());
        e.GetTypes().RegisterComponent<Effect>("Effect");
        // Any template name yields an object of that name with one Effect, built in the engine's
        // template scene and not in the active one.
        e.SetTemplateLoader([](Engine& engine, std::string_view name) -> GameObject& {
            GameObject& t = engine.CreateObjectIn(engine.GetTemplateScene(), std::string(name), nullptr);
            t.AddComponent<Effect>();
            return t;
        });
    }

    GameObject& Template(std::string_view name = "Boil") { return e.LoadTemplate(name); }
    // Looks for the name an automatically made pool gets, so the result is null while there is no
    // pool and also when the pool sits on an object with another name.
    GameObject* PoolObject() { return e.Find("ObjectPool"); }
    static Effect& FxOf(const GameObject& o) { return *o.GetComponent<Effect>(); }
    static Effect& FxOf(const Handle<GameObject>& o) { return *o->GetComponent<Effect>(); }

    Engine e;
};

TEST_F(PoolTest, WithoutAPoolSpawnGivesAPlainCopyThatRecycleDestroys) {
    GameObject& t = Template();
    GameObject& copy = Pool::Spawn(t, Vec3{1, 2, 0});
    EXPECT_NE(&copy, &t);
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    EXPECT_EQ(FxOf(copy).awakes, 1);
    EXPECT_FALSE(Pool::IsSpawned(copy));
    EXPECT_EQ(Pool::CountSpawned(t), 0);
    Pool::Recycle(copy);
    EXPECT_TRUE(copy.IsDestroyPending());
    // The handle is taken before the frame that destroys the copy. After that the reference must
    // not be used, while the handle turns false.
    Handle<GameObject> h(copy);
    e.RunFrame();
    EXPECT_FALSE(h);
}

TEST_F(PoolTest, FirstUseMakesAnObjectNamedObjectPoolAtTheOrigin) {
    ASSERT_EQ(PoolObject(), nullptr);
    Pool& pool = Pool::instance(e);
    GameObject* object = PoolObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&pool.GetGameObject(), object);
    EXPECT_EQ(object->GetTransform().GetLocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(&Pool::instance(e), &pool) << "made once";
}

TEST_F(PoolTest, AnExistingPoolInTheSceneIsUsedAndTheLastCreatedWins) {
    Pool& first = e.CreateObject("PoolA").AddComponent<Pool>();
    EXPECT_EQ(&Pool::instance(e), &first);
    // A newly added pool becomes the instance at once, and the earlier one stays in the scene
    // without being returned. The lookup by the automatic name at the end shows that no third
    // object was made.
    Pool& second = e.CreateObject("PoolB").AddComponent<Pool>();
    EXPECT_EQ(&Pool::instance(e), &second);
    EXPECT_FALSE(first.GetGameObject().IsDestroyPending());
    EXPECT_EQ(PoolObject(), nullptr);
}

TEST_F(PoolTest, APoolOfThreeServesThreeSpawnsThenMakesNewCopies) {
    GameObject& t = Template();
    Pool::CreatePool(t, 3);
    EXPECT_EQ(Pool::CountPooled(t), 3);
    const Pool::ObjectList made = Pool::GetPooled(t);
    // Parked copies are inactive children of the pool's object. Awake runs on first activation, so
    // its count is still 0.
    for (const auto& copy : made) {
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform().GetParent(), &Pool::instance(e).GetTransform());
        EXPECT_EQ(FxOf(copy).awakes, 0) << "creation waits until the first spawn";
    }
    EXPECT_TRUE(t.IsActiveSelf()) << "the template gets its active state back";

    Pool::ObjectList spawned;
    // Four spawns meet three parked copies. The first three come out in the order they were made;
    // the fourth is a new copy, tracked like the others.
    for (int i = 0; i < 4; ++i) spawned.emplace_back(&Pool::Spawn(t));
    EXPECT_EQ(Pool::ObjectList(spawned.begin(), spawned.begin() + 3), made);
    EXPECT_EQ(std::find(made.begin(), made.end(), spawned[3]), made.end());
    for (const auto& copy : spawned) {
        EXPECT_TRUE(copy->IsActiveInHierarchy());
        EXPECT_TRUE(Pool::IsSpawned(*copy));
        EXPECT_EQ(FxOf(copy).awakes, 1);
    }
    EXPECT_EQ(Pool::CountSpawned(t), 4);
    EXPECT_EQ(Pool::CountPooled(t), 0);

    // The new copy is parked along with the rest, so the pool now holds 4 and is not trimmed to
    // its starting size of 3.
    Pool::RecycleAll(t);
    EXPECT_EQ(Pool::CountPooled(t), 4);
    EXPECT_EQ(Pool::CountSpawned(t), 0);
    EXPECT_EQ(Pool::GetPooled(t), spawned) << "recycled in spawn order";
    for (const auto& copy : spawned) EXPECT_FALSE(copy->IsActiveSelf());
}

TEST_F(PoolTest, SpawnPlacesTheCopyInLocalTermsUnderItsParent) {
    GameObject& t = Template();
    Pool::CreatePool(t, 1);
    Transform& parent = e.CreateObject("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    const Quat turn = Quat::Euler(0, 0, 90);

    // This call takes the one parked copy and the next finds none and makes its own, so both
    // routes are held to the same placement rules.
    GameObject& pooled = Pool::Spawn(t, &parent, Vec3{1, 0, 0}, turn);
    GameObject& fresh = Pool::Spawn(t, &parent, Vec3{0, 2, 0}, turn);
    for (GameObject* copy : {&pooled, &fresh}) {
        EXPECT_EQ(copy->GetTransform().GetParent(), &parent);
        EXPECT_NEAR(copy->GetTransform().GetLocalRotation().ZAngle(), 90.0f, 1e-3f);
    }
    EXPECT_EQ(pooled.GetTransform().GetLocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(fresh.GetTransform().GetLocalPosition(), (Vec3{0, 2, 0}));
    // Both were in place when their creation hook ran.
    EXPECT_NEAR(Vec3::Distance(FxOf(pooled).awakePosition, {11, 0, 0}), 0.0f, 1e-4f);
    // The world position is the parent's (10, 0, 0) plus the local offset: (1, 0, 0) gives (11, 0,
    // 0), and (0, 2, 0) gives (10, 2, 0).
    EXPECT_NEAR(Vec3::Distance(FxOf(fresh).awakePosition, {10, 2, 0}), 0.0f, 1e-4f);
}

TEST_F(PoolTest, CopiesComeBackOutOldestReturnedFirst) {
    GameObject& t = Template();
    // Without a size no copies are made, but the template is registered, which is enough for its
    // copies to be tracked and parked.
    Pool::CreatePool(t);
    GameObject& a = Pool::Spawn(t);
    GameObject& b = Pool::Spawn(t);
    Pool::Recycle(a);
    Pool::Recycle(b);
    EXPECT_EQ(&Pool::Spawn(t), &a);
    EXPECT_EQ(&Pool::Spawn(t), &b);
    // Reuse switches the same object on again: OnEnable runs a second time and Awake does not.
    // Set-up needed for each use therefore belongs in OnEnable.
    EXPECT_EQ(FxOf(a).awakes, 1);
    EXPECT_EQ(FxOf(a).enables, 2);
}

TEST_F(PoolTest, DestroyedAndDyingPooledCopiesAreNeverHandedOut) {
    GameObject& t = Template();
    Pool::CreatePool(t, 3);
    const Pool::ObjectList made = Pool::GetPooled(t);
    // After this frame made[0] is gone, while made[1] below is only marked. The count leaves out
    // both, and Spawn has to pass over both to reach made[2].
    e.Destroy(made[0].Get());
    e.RunFrame();
    e.Destroy(made[1].Get());  // still there until the end of this frame
    EXPECT_EQ(Pool::CountPooled(t), 1);
    EXPECT_EQ(Pool::Spawn(t).Id(), made[2].Id());
    // Only the dying copy is left in the pool now, so this spawn must make a new one.
    GameObject& fresh = Pool::Spawn(t);
    EXPECT_FALSE(fresh.IsDestroyPending());
    EXPECT_NE(fresh.Id(), made[1].Id());
}

TEST_F(PoolTest, CreatingAPoolTwiceKeepsTheFirst) {
    GameObject& t = Template();
    Pool::CreatePool(t, 2);
    const Pool::ObjectList first = Pool::GetPooled(t);
    // A second call for a registered template does nothing, even with a larger size: the 2 copies
    // stay and no more are added.
    Pool::CreatePool(t, 5);
    EXPECT_EQ(Pool::GetPooled(t), first);
}

TEST_F(PoolTest, AnActiveLiveObjectCanServeAsTheTemplate) {
    GameObject& live = e.CreateObject("Spark");
    Effect& liveFx = live.AddComponent<Effect>();
    // Copying must leave a live template active without running its Awake again; the count of 1
    // dates from AddComponent. The copy later counts 1 and not 2, because the template's run-time
    // count is not carried over.
    Pool::CreatePool(live, 2);
    EXPECT_TRUE(live.IsActiveInHierarchy());
    EXPECT_EQ(liveFx.awakes, 1);
    GameObject& copy = Pool::Spawn(live, Vec3{0, 5, 0});
    EXPECT_EQ(copy.GetName(), "Spark");
    EXPECT_EQ(FxOf(copy).awakes, 1);
    EXPECT_EQ(Pool::CountPooled(live), 1);
}

TEST_F(PoolTest, DestroyAllEmptiesThePoolButKeepsIt) {
    GameObject& t = Template();
    Pool::CreatePool(t, 2);
    Handle<GameObject> out(&Pool::Spawn(t));
    // Parked and spawned copies are both destroyed. The counts drop to 0 at once, although the
    // objects themselves go at the end of the frame. The registration stays, so a later spawn is
    // tracked again.
    Pool::DestroyAll(t);
    EXPECT_EQ(Pool::CountPooled(t), 0);
    EXPECT_EQ(Pool::CountSpawned(t), 0);
    e.RunFrame();
    EXPECT_FALSE(out);
    EXPECT_EQ(Pool::instance(e).GetTransform().ChildCount(), 0);
    GameObject& later = Pool::Spawn(t);
    EXPECT_TRUE(Pool::IsSpawned(later)) << "the template is still pooled";
}

TEST_F(PoolTest, CopiesThatDiedWithTheirParentAreForgotten) {
    GameObject& t = Template();
    Pool::CreatePool(t);
    GameObject& parent = e.CreateObject("Parent");
    Handle<GameObject> kept(&Pool::Spawn(t));
    Pool::Spawn(t, &parent.GetTransform());
    // The copy under this parent dies with it, without any Recycle call. The pool must notice the
    // dead record by itself when it counts and lists, and RecycleAll then parks just the survivor.
    e.Destroy(&parent);
    e.RunFrame();
    EXPECT_EQ(Pool::CountSpawned(t), 1);
    EXPECT_EQ(Pool::GetSpawned(t), Pool::ObjectList{kept});
    Pool::RecycleAll(e);
    EXPECT_EQ(Pool::CountPooled(t), 1);
    EXPECT_EQ(Pool::CountAllPooled(e), 1);
}

TEST_F(PoolTest, RecyclingACopyWhoseParentIsBeingDestroyedLetsItDie) {
    GameObject& t = Template();
    Pool::CreatePool(t);
    GameObject& parent = e.CreateObject("Parent");
    Handle<GameObject> doomed(&Pool::Spawn(t, &parent.GetTransform()));
    e.Destroy(&parent);
    // The copy is dropped from the records but left under its dying parent. Moving it under the
    // pool would put an object about to vanish among the parked ones.
    Pool::RecycleAll(t);  // same frame: the copy is waiting for destruction
    EXPECT_EQ(doomed->GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_EQ(Pool::CountSpawned(t), 0);
    e.RunFrame();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Pool::CountPooled(t), 0);
    EXPECT_EQ(Pool::instance(e).GetTransform().ChildCount(), 0);
}

TEST_F(PoolTest, RecyclingACopyThePoolAlreadyHoldsIsIgnored) {
    GameObject& t = Template();
    Pool::CreatePool(t);
    GameObject& a = Pool::Spawn(t);
    Pool::Recycle(a);
    // The pool has to recognise a copy it already holds. Treating it as untracked would destroy
    // it, and listing it twice would let the last two spawns hand out the same object.
    Pool::Recycle(a);
    EXPECT_FALSE(a.IsDestroyPending());
    EXPECT_EQ(Pool::CountPooled(t), 1);
    EXPECT_EQ(&Pool::Spawn(t), &a);
    EXPECT_NE(&Pool::Spawn(t), &a);
}

TEST_F(PoolTest, RecycleAllCopesWithAHookThatRecyclesAnotherCopy) {
    GameObject& t = Template();
    Pool::CreatePool(t);
    GameObject& a = Pool::Spawn(t);
    GameObject& b = Pool::Spawn(t);
    GameObject& c = Pool::Spawn(t);
    // Disabling a gives back c while RecycleAll is still working through a, b, c. When c's own
    // turn comes it must not be handled again. The final order is a, c, b because a is listed
    // before it is deactivated and c is added from inside its hook.
    FxOf(a).recycleOnDisable = &c;
    Pool::RecycleAll(t);
    // Cleared so that a later disabling of a no longer calls into the pool.
    FxOf(a).recycleOnDisable.Reset();
    for (GameObject* copy : {&a, &b, &c}) EXPECT_FALSE(copy->IsDestroyPending());
    EXPECT_EQ(Pool::CountPooled(t), 3);
    EXPECT_EQ(Pool::GetPooled(t), (Pool::ObjectList{&a, &c, &b}));
}

TEST_F(PoolTest, GetListsClearOrAppendAndFollowSpawnOrder) {
    GameObject& t = Template();
    GameObject& other = Template("Splash");
    Pool::CreatePool(t);
    Pool::CreatePool(other);
    Pool::ObjectList order;
    for (int i = 0; i < 5; ++i) {
        order.emplace_back(&Pool::Spawn(t));
        // Alternating with a second template checks that its copies stay out of the first one's
        // lists and that recycling the first leaves its count at 5.
        Pool::Spawn(other);
    }
    Pool::Recycle(*order[1]);
    order.erase(order.begin() + 1);
    // The list starts with an unrelated entry. By default the call clears it and leaves the 4
    // copies still out; passing true appends the one parked copy, for 5 in all.
    Pool::ObjectList list{Handle<GameObject>(&other)};
    EXPECT_EQ(Pool::GetSpawned(t, list), order);
    Pool::GetPooled(t, list, true);
    EXPECT_EQ(list.size(), order.size() + 1);
    EXPECT_EQ(Pool::CountSpawned(other), 5);
}

TEST_F(PoolTest, ComponentFormsWorkOnTheComponentsObject) {
    GameObject& t = Template();
    Effect& templateFx = FxOf(t);
    ObjectPoolExtensions::CreatePool(templateFx, 1);
    // The template is the object that carries the given component, and the result is the same type
    // of component on the copy, so it must differ from templateFx.
    Effect* fx = ObjectPoolExtensions::Spawn(templateFx, Vec3{0, 1, 0}, Quat::Identity());
    ASSERT_NE(fx, nullptr);
    EXPECT_NE(fx, &templateFx);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(templateFx), 1);
    EXPECT_EQ(ObjectPoolExtensions::GetSpawned(templateFx), Pool::ComponentList<Effect>{fx});
    ObjectPoolExtensions::Recycle(*fx);
    EXPECT_EQ(ObjectPoolExtensions::CountPooled(templateFx), 1);
    EXPECT_FALSE(fx->GetGameObject().IsDestroyPending());
}

TEST_F(PoolTest, StartupPoolsAreMadeOnceAtTheirMoment) {
    struct Case {
        StartupPoolMode mode;
        int pooledAfterLoad, pooledAfterFirstFrame;
    };
    // OnCreation has its 2 copies once the scene is loaded, OnFirstFrame has none until a frame
    // has run, and CallManually has none until CreateStartupPools is called.
    for (const Case c : {Case{StartupPoolMode::OnCreation, 2, 2}, Case{StartupPoolMode::OnFirstFrame, 0, 2},
                         Case{StartupPoolMode::CallManually, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject& t = Template("Boil");
        e.LoadSceneNow(SceneEntry{"Level", [&](Scene& scene) {
                                      GameObject& o = e.CreateObjectIn(scene, "Pools", nullptr);
                                      Pool& pool = o.AddComponent<Pool>();
                                      // These fields are set after AddComponent, so the pool's
                                      // creation hook must wait until the scene builder returns;
                                      // otherwise OnCreation would act on default values.
                                      pool.startupPoolMode = c.mode;
                                      // The second entry has no template and must be passed over
                                      // without disturbing the first.
                                      pool.startupPools = {StartupPool{2, &t}, StartupPool{1, nullptr}};
                                  }});
        EXPECT_EQ(Pool::CountPooled(t), c.pooledAfterLoad);
        e.RunFrame();
        e.RunFrame();
        EXPECT_EQ(Pool::CountPooled(t), c.pooledAfterFirstFrame);
        // In the first two modes the pools exist before even the first of these calls, and the
        // count must stay at 2. In the manual mode the first call fills the pool and the second
        // adds nothing.
        Pool::CreateStartupPools(e);
        Pool::CreateStartupPools(e);
        EXPECT_EQ(Pool::CountPooled(t), 2);
    }
}

TEST_F(PoolTest, ReplacingTheSceneMakesTheNextUseFindANewPool) {
    GameObject& t = Template();
    Pool::CreatePool(t, 2);
    Handle<Pool> old(&Pool::instance(e));
    e.SetBuildList({SceneEntry{"Next", {}}});
    e.LoadScene(0);
    e.RunFrame();
    EXPECT_FALSE(old);
    // Asking for a count is enough to make the new pool, since the next scene is empty and yet the
    // object is found on the following line.
    EXPECT_EQ(Pool::CountPooled(t), 0) << "a new pool without the old records";
    EXPECT_NE(PoolObject(), nullptr);
}

// Reads fields the way a scene file gives them, with templates by name.
class TemplateContext : public engine::LoadContext {
public:
    explicit TemplateContext(Engine& engine) : engine_(engine) {}
    // The data in this test refers to templates only. An object reference would be ignored here,
    // its callback not run, and an asset would come back null.
    void ReferObject(std::string, std::function<void(GameObject&)>) override {}
    GameObject& Template(std::string_view name) override { return engine_.LoadTemplate(name); }
    std::shared_ptr<engine::DataAsset> Asset(std::string_view) override { return nullptr; }

private:
    Engine& engine_;
};

TEST_F(PoolTest, SceneDataNamesTheModeAndTheStartupPools) {
    const auto* type = e.GetTypes().FindComponent("ObjectPoolByTemplate");
    ASSERT_NE(type, nullptr);
    const nlohmann::json data = nlohmann::json::parse(R"({
        "startupPoolMode": "OnFirstFrame",
        "startupPools": [{"size": 4, "template": {"template": "Boil"}}]
    })");
    GameObject& holder = e.CreateObject("Holder");
    // The holder stays inactive while the fields are read, so the pool does not wake up with
    // default values. Switching it on afterwards lets the mode from the data take effect.
    holder.SetActive(false);
    Pool& pool = holder.AddComponent<Pool>();
    TemplateContext ctx(e);
    // Each reader gets the value stored under its field's name. A missing key makes at() throw, so
    // the data must name every registered field.
    for (const auto& field : type->fields) field.read(pool, data.at(field.name), ctx);
    EXPECT_EQ(pool.startupPoolMode, StartupPoolMode::OnFirstFrame);
    ASSERT_EQ(pool.startupPools.size(), 1u);
    EXPECT_EQ(pool.startupPools[0].size, 4);
    // This identity check relies on loading the same name twice giving the same object.
    EXPECT_EQ(pool.startupPools[0].templateObject.Get(), &Template("Boil"));

    holder.SetActive(true);
    e.RunFrame();
    e.RunFrame();
    EXPECT_EQ(Pool::CountPooled(Template("Boil")), 4);
}

TEST(PoolEngines, APoolOfAnotherEngineIsNeverUsed) {
    Engine first;
    Engine second;
    VornGames::RegisterUtilsTypes(first.GetTypes());
    VornGames::RegisterUtilsTypes(second.GetTypes());
    // Both engines are alive at once, so a pool remembered without regard to its engine would be
    // returned for the second one too.
    Pool& a = Pool::instance(first);
    Pool& b = Pool::instance(second);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&a.GetEngine(), &first);
    EXPECT_EQ(&b.GetEngine(), &second);
}

}  // namespace
