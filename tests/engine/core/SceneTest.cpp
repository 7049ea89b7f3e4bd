/*
 * Drives an engine through scene loads and checks in what order the old scene goes and the new one
 * comes. The fixture registers scenes built from code, whose recorders write each hook call to one
 * shared journal. A test either loads at once with LoadSceneNow, or asks with LoadScene or
 * LoadSceneAsync and runs frames until the replacement happens at a frame's end. It then reads the
 * journal, handles to objects that may have died, and the captured log. The journal keeps growing
 * across loads, so tests clear or filter it before comparing one step.
 */
#include "Recorder.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace engine;
using namespace enginetest;

namespace {

// A build of `count` scenes; scene i holds one object "S<i>" with a recorder "s<i>".
struct BuildFixture : ::testing::Test {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    // Handles rather than pointers, so an entry reads as empty once its object is destroyed.
    std::vector<Handle<GameObject>> seenAtAwake;  // what find-by-type saw in each Awake

    void MakeBuild(int count) {
        std::vector<SceneEntry> scenes;
        for (int i = 0; i < count; ++i) {
            // The builder is kept and run at each load, long after this loop has ended, so `i` is
            // captured by value; a reference to it would dangle.
            scenes.push_back({"scene" + std::to_string(i), [this, i](Scene& scene) {
                                  GameObject& o = e.CreateObjectIn(scene, fmt::format("S{}", i), nullptr);
                                  Recorder& r = AddRecorder(o, j, fmt::format("s{}", i));
                                  GameObject& later = e.CreateObjectIn(scene, "Later" + std::to_string(i), nullptr);
                                  AddRecorder(later, j, "later" + std::to_string(i));
                                  // Set after AddRecorder has returned, which works only because
                                  // Awake waits until the whole builder has run. Were Awake called
                                  // at once, this hook would be missed and `seenAtAwake` would
                                  // stay empty.
                                  r.onAwake = [this](Recorder& self) {
                                      auto all = self.GetEngine().FindObjectsOfType<Recorder>();
                                      seenAtAwake.emplace_back(&all.back()->GetGameObject());
                                  };
                              }});
        }
        e.SetBuildList(std::move(scenes));
    }
};

TEST_F(BuildFixture, SceneIsBuiltWholeBeforeItsFirstAwake) {
    MakeBuild(2);
    ASSERT_TRUE(e.LoadSceneNow(0));
    // ASSERT guards the index below; one entry means the first object's Awake ran exactly once.
    ASSERT_EQ(seenAtAwake.size(), 1u);
    EXPECT_EQ(seenAtAwake[0]->GetName(), "Later0") << "Awake of the first object sees the last one";
    EXPECT_EQ(e.ActiveBuildIndex(), 0);
    EXPECT_EQ(e.SceneCount(), 2);
}

TEST_F(BuildFixture, OldSceneIsGoneBeforeTheNewScenesFirstAwake) {
    MakeBuild(2);
    e.LoadSceneNow(0);
    // Taken before the load, as the object is gone by the time it is checked again.
    Handle<GameObject> old(e.Find("S0"));
    e.RunFrame();
    j.clear();
    e.LoadScene(1);
    EXPECT_TRUE(old) << "replaced at the end of the frame";
    e.RunFrame();
    EXPECT_FALSE(old);
    // Whether a frame holds a fixed step depends on the time accumulated so far, so these entries
    // are left out of the exact comparison.
    std::erase_if(j, [](const std::string& s) { return s.ends_with("FixedUpdate"); });
    // The old scene finishes its Update pass, then all its OnDisable calls come before any
    // OnDestroy, and only then does the new scene wake, object by object. There is no s1.Start
    // yet: it belongs to the next frame.
    EXPECT_EQ(j, (Journal{"s0.Update", "later0.Update", "s0.OnDisable", "later0.OnDisable", "s0.OnDestroy",
                          "later0.OnDestroy", "s1.Awake", "s1.OnEnable", "later1.Awake", "later1.OnEnable"}));
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
    EXPECT_FALSE(e.LastFramePresented()) << "a frame ending in a replacement is not shown";
    e.RunFrame();
    EXPECT_TRUE(e.LastFramePresented());
}

TEST_F(BuildFixture, LatestLoadRequestOfAFrameWins) {
    MakeBuild(3);
    e.LoadSceneNow(0);
    e.LoadScene(1);
    e.LoadScene(2);
    e.RunFrame();
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    // Scene 1 has no entry, so its request was dropped rather than loaded and then replaced.
    EXPECT_EQ(Only(j, "Awake"), (Journal{"s0.Awake", "later0.Awake", "s2.Awake", "later2.Awake"}));
}

TEST_F(BuildFixture, AsyncLoadReportsProgressOverFramesAndIsCancelledByALaterLoad) {
    MakeBuild(3);
    e.LoadSceneNow(0);
    auto load = e.LoadSceneAsync(1);
    std::vector<float> progress;
    // Progress is sampled before each frame while the load is unfinished, which is why every
    // sample must be below 1. The limit of 5 keeps a load that never finishes from hanging the
    // test.
    for (int i = 0; i < 5 && !load->IsDone(); ++i) {
        progress.push_back(load->progress);
        e.RunFrame();
    }
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->progress, 1.0f);
    // Two samples or more mean the load took at least two frames.
    EXPECT_GE(progress.size(), 2u);
    for (float p : progress) EXPECT_LT(p, 1.0f);
    EXPECT_EQ(e.ActiveBuildIndex(), 1);

    auto cancelled = e.LoadSceneAsync(2);
    e.LoadScene(0);
    // Several frames are run to give a load of scene 2 that was still pending a chance to replace
    // scene 0.
    e.RunFrames(4);
    EXPECT_TRUE(cancelled->cancelled);
    EXPECT_EQ(e.ActiveBuildIndex(), 0);
}

TEST_F(BuildFixture, LoadingNowSupersedesEveryPendingLoad) {
    MakeBuild(3);
    e.LoadSceneNow(0);
    auto load = e.LoadSceneAsync(1);
    e.LoadSceneNow(2);
    // Outside a frame LoadSceneNow acts at once, so an older request left pending would replace
    // its scene in one of these frames. The second half repeats this with a plain LoadScene.
    e.RunFrames(4);
    EXPECT_TRUE(load->cancelled);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    e.LoadScene(1);
    e.LoadSceneNow(0);
    e.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 0);
}

TEST_F(BuildFixture, LoadingNowInsideAFrameWaitsForItsEnd) {
    // From a per-frame hook, and from a destroyed hook run by the end-of-frame sweep.
    for (bool fromDestroy : {false, true}) {
        SCOPED_TRACE(fromDestroy ? "OnDestroy" : "Update");
        // The second round starts with scene 1 active, so the list is set and scene 0 loaded again
        // to get a fresh S0 without the first round's hook.
        MakeBuild(2);
        e.LoadSceneNow(0);
        Recorder& first = *e.Find("S0")->GetComponent<Recorder>();
        auto load = [](Recorder& self) { self.GetEngine().LoadSceneNow(1); };
        if (fromDestroy) {
            first.onDestroy = load;
            // Destroy only marks the object here; its OnDestroy, and with it the load, runs inside
            // the frame below.
            e.Destroy(first.GetGameObject());
        } else {
            first.onUpdate = load;
        }
        // Drops the Awake entries of scene 0, leaving scene 1's as the only ones to compare.
        j.clear();
        LogCapture capture;
        e.RunFrame();
        EXPECT_EQ(e.ActiveBuildIndex(), 1);
        // A LoadSceneNow made inside a frame is reported as an error, yet still carried out when
        // the frame ends.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(Only(j, "Update").back(), "later0.Update") << "the pass went on over the old scene";
        EXPECT_EQ(Only(j, "Awake"), (Journal{"s1.Awake", "later1.Awake"}));
    }
}

TEST_F(BuildFixture, ObjectsSpawnedByTheOldScenesClosingHooksGoWithIt) {
    MakeBuild(2);
    e.LoadSceneNow(0);
    Handle<GameObject> spawned;
    e.Find("S0")->GetComponent<Recorder>()->onDestroy = [&](Recorder& self) {
        spawned = &self.GetEngine().CreateObject("Effect");  // a root of the scene being replaced
        AddRecorder(*spawned, j, "effect");
    };
    e.LoadScene(1);
    e.RunFrame();
    EXPECT_FALSE(spawned);
    Journal effect;
    std::copy_if(j.begin(), j.end(), std::back_inserter(effect), [](const std::string& h) { return h.starts_with("effect."); });
    // An object born while its scene closes gets Awake and OnEnable at once and is then taken down
    // in the usual order, with no Start or Update between.
    EXPECT_EQ(effect, (Journal{"effect.Awake", "effect.OnEnable", "effect.OnDisable", "effect.OnDestroy"}));
    EXPECT_LT(std::find(j.begin(), j.end(), "effect.OnDestroy"), std::find(j.begin(), j.end(), "s1.Awake"))
        << "gone before the new scene's first hook";
    e.RunFrames(2);
    // Passing true counts inactive objects too, so two means just s1 and later1, with no hidden
    // leftover.
    EXPECT_EQ(e.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(BuildFixture, ClosingHooksThatSpawnForeverStillLetTheSceneGo) {
    MakeBuild(2);
    e.LoadSceneNow(0);
    // A named std::function, since the lambda must refer to itself. Each object's copy holds a
    // reference to this local, so none of them may still be around to run it after the test body
    // ends; the final count of two shows that none is.
    std::function<void(Recorder&)> respawn = [&](Recorder& self) {
        AddRecorder(self.GetEngine().CreateObject("Again"), j, "again").onDestroy = respawn;
    };
    e.Find("S0")->GetComponent<Recorder>()->onDestroy = respawn;
    LogCapture capture;
    e.LoadScene(1);
    e.RunFrame();
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
    // One line for the whole runaway, not one for each object spawned.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(e.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(BuildFixture, PersistentObjectSurvivesLoadsKeepingWorldPlacementAndGetsNoNewHooks) {
    MakeBuild(2);
    e.LoadSceneNow(0);
    GameObject& parent = *e.Find("S0");
    parent.GetTransform().SetPosition({1, 2, 0});
    GameObject& keeper = e.CreateObject("Keeper", &parent.GetTransform());
    keeper.GetTransform().SetLocalPosition({1, 0, 0});
    AddRecorder(keeper, j, "keep");
    // Detaching keeps the world position: the parent at (1, 2, 0) plus the local (1, 0, 0) gives
    // (2, 2, 0). Keeping the local position instead would move the keeper to (1, 0, 0).
    e.DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(keeper.GetTransform().GetPosition(), (Vec3{2, 2, 0}));
    Handle<GameObject> k(&keeper);
    e.LoadScene(1);
    e.RunFrame();
    // Two loads are made and only the second is examined. The keeper's own Awake, OnEnable and
    // Start fall before this clear, so any such entry later would come from the load.
    j.clear();
    e.LoadScene(0);
    e.RunFrame();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->IsPersistent());
    EXPECT_EQ(Only(j, "Awake"), (Journal{"s0.Awake", "later0.Awake"}));
    for (const std::string& hook : j) {
        if (hook.starts_with("keep.")) {
            EXPECT_TRUE(hook == "keep.Update" || hook == "keep.FixedUpdate") << "no hooks from the load: " << hook;
        }
    }
    EXPECT_NE(e.FindObjectOfType<Recorder>(), nullptr);
    int keepers = 0;
    // Adds 1 for each match. Scene 0 is built a second time, but the keeper was made by the test
    // and not by its builder, so there must be just one.
    for (Recorder* r : e.FindObjectsOfType<Recorder>()) keepers += r->label == "keep";
    EXPECT_EQ(keepers, 1) << "persistent objects stay visible to find by type";
}

TEST_F(BuildFixture, FindByTypeSkipsInactiveUnlessAskedAndFindByNameSeesActiveOnly) {
    MakeBuild(1);
    e.LoadSceneNow(0);
    e.Find("S0")->SetActive(false);
    EXPECT_EQ(e.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(e.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(e.Find("S0"), nullptr);
    // The active object is still found, so the null above is due to S0 being inactive.
    EXPECT_NE(e.Find("Later0"), nullptr);
}

TEST_F(BuildFixture, BadSceneLoadsNothing) {
    e.SetBuildList({{"bad", [this](Scene& scene) {
                         AddRecorder(e.CreateObjectIn(scene, "Half", nullptr), j, "half");
                         // Thrown when the object and its recorder already exist, so the load has
                         // something half-built to discard.
                         throw LoadError("bad.json: \"Half\" field \"x\": broken");
                     }}});
    LogCapture capture;
    // The exception must not leave this call, or the test would fail here; the log is where its
    // text ends up.
    e.LoadSceneNow(0);
    // This covers the closing hooks as well: an object that never woke gets no OnDisable or
    // OnDestroy when it is thrown away.
    EXPECT_TRUE(j.empty()) << "no hook of a half-built scene runs";
    EXPECT_EQ(e.Find("Half"), nullptr);
    EXPECT_TRUE(capture.Contains("broken"));
}

}  // namespace
