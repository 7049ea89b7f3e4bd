/*
 * Checks three ways of keeping one reachable instance of a component per engine: the latest one
 * created wins, the first one wins and later objects are removed, or the first one also outlives
 * scene loads. Small components derive from each base, and scenes are built in code instead of
 * being read from files. A component registers itself when it is added, while destruction is only
 * marked at that moment and carried out by the next frame. For this reason many tests look at the
 * pending state first, run a frame, and then check what is left through handles.
 */
#include "game/framework/PersistentSingleton.h"
#include "game/framework/Singleton.h"
#include "game/framework/StaticInstance.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Scene;
using engine::SceneEntry;

namespace {

class Tracker : public StaticInstance<Tracker> {};

// Like the level's input reader: its own creation work after the base's.
class Reader : public Singleton<Reader> {
public:
    // Tells whether the derived part of Awake ran, which the instance alone cannot show for a
    // duplicate.
    int ownAwakeWork = 0;

protected:
    void Awake() override {
        // The base goes first and returns normally even when it has marked this object as a
        // duplicate, so the work below it still runs on an object about to go. Derived classes
        // must allow for that.
        Singleton<Reader>::Awake();
        ++ownAwakeWork;
    }
};

// Like the level manager: survives loads and keeps its state.
class Keeper : public PersistentSingleton<Keeper> {
public:
    // Set by a test to tell the surviving object from a fresh copy, which starts at 0.
    int state = 0;
    int updates = 0;
    void Update() override { ++updates; }
};

// Returns a build entry whose callback fills the scene when it is loaded. Name and count are
// captured by value because the entry outlives this call. Objects are numbered from 0, so "Reader"
// with a count of 2 gives Reader0 and Reader1.
template <class T>
SceneEntry SceneWith(std::string name, int count) {
    return SceneEntry{name, [name, count](Scene& scene) {
                          for (int i = 0; i < count; ++i) {
                              GameObject& o = scene.GetEngine().CreateObjectIn(scene, name + std::to_string(i), nullptr);
                              o.AddComponent<T>();
                          }
                      }};
}

std::vector<Handle<Reader>> ReadersIn(Engine& e) {
    std::vector<Handle<Reader>> out;
    // Wrapping the pointers in handles lets the result be compared directly with a handle kept
    // from before the frame.
    for (Reader* r : e.FindObjectsOfType<Reader>()) out.emplace_back(r);
    return out;
}

TEST(StaticInstance, LastCreatedWinsAndNoneIsDestroyed) {
    Engine e;
    Tracker& first = e.CreateObject("A").AddComponent<Tracker>();
    Tracker& second = e.CreateObject("B").AddComponent<Tracker>();
    EXPECT_EQ(Tracker::Instance(e).Get(), &second);
    // A frame is run so that a pending destruction of the first tracker, had there been one, would
    // be carried out before the handle is read.
    e.RunFrame();
    EXPECT_TRUE(Handle<Tracker>(first));
    EXPECT_EQ(Tracker::Instance(e).Get(), &second);
}

TEST(Singleton, DuplicateInOneSceneRemovesItsObjectAndKeepsTheFirst) {
    Engine e;
    e.LoadSceneNow(SceneWith<Reader>("Reader", 2));
    // The roots are read before any frame runs, while the duplicate is still in the scene and only
    // marked for destruction.
    std::vector<GameObject*> roots = e.GetActiveScene().GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    Handle<Reader> first(roots[0]->GetComponent<Reader>());
    EXPECT_EQ(Reader::Instance(e), first);
    EXPECT_FALSE(roots[0]->IsDestroyPending());
    EXPECT_TRUE(roots[1]->IsDestroyPending());

    e.RunFrame();
    EXPECT_EQ(ReadersIn(e), std::vector<Handle<Reader>>{first});
    EXPECT_EQ(e.GetActiveScene().GetRootObjects().size(), 1u);
    EXPECT_EQ(Reader::Instance(e), first);
}

TEST(Singleton, DuplicateRunsItsOwnCreationWorkBeforeItGoes) {
    Engine e;
    Reader& first = e.CreateObject("R0").AddComponent<Reader>();
    Reader& duplicate = e.CreateObject("R1").AddComponent<Reader>();
    // The counter is 1 although the object is already pending, so being a duplicate does not cut
    // the derived Awake short.
    EXPECT_EQ(duplicate.ownAwakeWork, 1);
    EXPECT_TRUE(duplicate.GetGameObject().IsDestroyPending());
    EXPECT_EQ(Reader::Instance(e).Get(), &first);
}

TEST(Singleton, ReplacingTheSceneHandsTheInstanceToTheNewScenesOne) {
    Engine e;
    // The third entry has an empty callback and therefore yields a scene without a reader.
    e.SetBuildList({SceneWith<Reader>("A", 1), SceneWith<Reader>("B", 1), SceneEntry{"Empty", {}}});
    ASSERT_TRUE(e.LoadSceneNow(0));
    Handle<Reader> fromA = Reader::Instance(e);
    ASSERT_TRUE(fromA);

    // LoadScene takes effect in the frame run below. The old reader must not make the new scene's
    // reader count as a duplicate, or the instance would end up empty.
    e.LoadScene(1);
    e.RunFrame();
    EXPECT_FALSE(fromA) << "A's reader died with its scene";
    ASSERT_TRUE(Reader::Instance(e));
    EXPECT_EQ(Reader::Instance(e)->GetGameObject().GetName(), "B0");

    e.LoadScene(2);
    e.RunFrame();
    EXPECT_FALSE(Reader::Instance(e)) << "a destroyed instance reads empty";
}

TEST(Singleton, EachEngineHasItsOwnInstanceAndOneGoneLeavesTheOtherAlone) {
    // Declared outside the block so that it outlives the first engine; the last check then shows
    // that tearing one engine down does not clear the other's entry.
    Engine second;
    Reader* inSecond = nullptr;
    {
        Engine first;
        Reader& inFirst = first.CreateObject("R").AddComponent<Reader>();
        inSecond = &second.CreateObject("R").AddComponent<Reader>();
        EXPECT_FALSE(inSecond->GetGameObject().IsDestroyPending()) << "not a duplicate of the first engine's";
        EXPECT_EQ(Reader::Instance(first).Get(), &inFirst);
        EXPECT_EQ(Reader::Instance(second).Get(), inSecond);
    }
    EXPECT_EQ(Reader::Instance(second).Get(), inSecond);
}

TEST(PersistentSingleton, SurvivesLoadsAndItsCopyInAReloadedSceneRemovesItself) {
    Engine e;
    e.SetBuildList({SceneWith<Keeper>("Keeper", 1), SceneEntry{"Level", {}}});
    ASSERT_TRUE(e.LoadSceneNow(0));
    Handle<Keeper> keeper = Keeper::Instance(e);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetGameObject().IsPersistent());
    keeper->state = 7;

    // This scene has no keeper of its own, so one found after the load can only be the original.
    e.LoadScene(1);
    e.RunFrame();
    ASSERT_TRUE(keeper);
    e.LoadScene(0);
    e.RunFrame();
    // Sampled once the reload is complete, so the increase after the next frame must come from the
    // survivor still being updated.
    const int updatesAfterReload = keeper->updates;
    e.RunFrame();

    ASSERT_TRUE(keeper);
    EXPECT_EQ(Keeper::Instance(e), keeper);
    EXPECT_EQ(keeper->state, 7);
    EXPECT_GT(keeper->updates, updatesAfterReload) << "the first one keeps running";
    EXPECT_EQ(e.FindObjectsOfType<Keeper>(true).size(), 1u);
    EXPECT_TRUE(e.GetActiveScene().GetRootObjects().empty()) << "the copy was moved out of the scene and destroyed";
    EXPECT_EQ(e.GetPersistentScene().GetRootObjects().size(), 1u);
}

TEST(PersistentSingleton, ADuplicateIsKeptAcrossLoadsUntilItsDestructionIsCarriedOut) {
    Engine e;
    Keeper& first = e.CreateObject("K0").AddComponent<Keeper>();
    GameObject& holder = e.CreateObject("Holder");
    // The duplicate is created under a parent to show that it is detached and made persistent
    // before it goes, so both steps apply to duplicates as well.
    Keeper& duplicate = e.CreateObject("K1", &holder.GetTransform()).AddComponent<Keeper>();
    EXPECT_TRUE(first.GetGameObject().IsPersistent());
    EXPECT_TRUE(duplicate.GetGameObject().IsPersistent());
    EXPECT_EQ(duplicate.GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(duplicate.GetGameObject().IsDestroyPending());
    Handle<Keeper> dup(duplicate);
    e.RunFrame();
    EXPECT_FALSE(dup);
    EXPECT_EQ(Keeper::Instance(e).Get(), &first);
}

TEST(Singletons, QuittingEmptiesTheInstanceAndDestroysTheObject) {
    Engine e;
    Reader& reader = e.CreateObject("R").AddComponent<Reader>();
    Keeper& keeper = e.CreateObject("K").AddComponent<Keeper>();
    Tracker& tracker = e.CreateObject("T").AddComponent<Tracker>();
    Handle<Reader> r(reader);
    Handle<Keeper> k(keeper);
    Handle<Tracker> t(tracker);

    // Quitting empties the instances at once, but the objects are only marked; the handles become
    // empty after the frame below.
    e.Quit();
    EXPECT_FALSE(Reader::Instance(e));
    EXPECT_FALSE(Keeper::Instance(e));
    EXPECT_FALSE(Tracker::Instance(e));
    EXPECT_TRUE(reader.GetGameObject().IsDestroyPending());
    EXPECT_TRUE(keeper.GetGameObject().IsDestroyPending());
    e.RunFrame();
    EXPECT_FALSE(r);
    EXPECT_FALSE(k);
    EXPECT_FALSE(t);
}

}  // namespace
