// Disable and destroy hooks (and hooks of the frame before the sweep) that
// change the hierarchy around an object being destroyed. Whatever hangs under
// a dying object when it is freed dies with it; nothing keeps pointing at it.

#include "Recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace enginetest;

namespace {

// Keep survives; Dying (with its child Child) is destroyed in the first frame.
struct DyingTree {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& keep = e.CreateObject("Keep");
    GameObject& dying = e.CreateObject("Dying");
    GameObject& child = e.CreateObject("Child", &dying.GetTransform());
    Recorder& k = AddRecorder(keep, j, "keep");
    Recorder& d = AddRecorder(dying, j, "dying");
    Recorder& c = AddRecorder(child, j, "child");
    Handle<GameObject> late;
    bool lateMade = false;

    void MakeLateChild() {
        if (lateMade) return;
        lateMade = true;
        late = &e.CreateObject("Late", &dying.GetTransform());
        AddRecorder(*late, j, "late");
    }

    std::vector<std::string> Survivors() const {
        std::vector<std::string> labels;
        for (Recorder* r : e.FindObjectsOfType<Recorder>(true)) labels.push_back(r->label);
        std::sort(labels.begin(), labels.end());
        return labels;
    }
};

struct HookCase {
    const char* name;
    void (*arm)(DyingTree&);
    std::vector<std::string> survivors;
};

const HookCase kCases[] = {
    {"a child made under the dying object in its OnDestroy",
     [](DyingTree& t) { t.d.onDestroy = [&t](Recorder&) { t.MakeLateChild(); }; }, {"keep"}},
    {"a child made under the dying object in an Update after the request",
     [](DyingTree& t) { t.k.onUpdate = [&t](Recorder&) { t.MakeLateChild(); }; }, {"keep"}},
    {"a dying child moved under a survivor in OnDisable",
     [](DyingTree& t) { t.d.onDisable = [&t](Recorder&) { t.child.GetTransform().SetParent(&t.keep.GetTransform()); }; },
     {"keep"}},
    {"a survivor moved under the dying object in OnDestroy",
     [](DyingTree& t) { t.d.onDestroy = [&t](Recorder&) { t.keep.GetTransform().SetParent(&t.dying.GetTransform()); }; },
     {}},
    {"a component added to the dying object in OnDestroy",
     [](DyingTree& t) { t.d.onDestroy = [&t](Recorder&) { AddRecorder(t.dying, t.j, "added"); }; }, {"keep"}},
    {"a survivor destroyed in OnDisable",
     [](DyingTree& t) { t.c.onDisable = [&t](Recorder&) { t.e.Destroy(t.keep); }; }, {}},
};

TEST(DestructionHooks, ChangesAroundADyingObjectLeaveNothingDangling) {
    for (const HookCase& test : kCases) {
        SCOPED_TRACE(test.name);
        DyingTree t;
        test.arm(t);
        Handle<GameObject> dying(&t.dying), child(&t.child), keep(&t.keep);
        t.e.Destroy(t.dying);
        t.e.RunFrames(2);  // a second frame walks the survivors again
        EXPECT_FALSE(dying);
        EXPECT_FALSE(child);
        EXPECT_FALSE(t.late);
        EXPECT_EQ(t.Survivors(), test.survivors);
        if (keep) {
            EXPECT_EQ(keep->GetTransform().ChildCount(), 0) << "no child left pointing at freed memory";
        }
    }
}

TEST(DestructionHooks, ObjectsThatJoinADyingTreeGetTheirClosingHooks) {
    DyingTree t;
    t.d.onDestroy = [&t](Recorder&) { t.MakeLateChild(); };
    t.e.Destroy(t.dying);
    t.e.RunFrame();
    EXPECT_EQ(Only(t.j, "OnDestroy"), (Journal{"dying.OnDestroy", "child.OnDestroy", "late.OnDestroy"}));
    EXPECT_EQ(Only(t.j, "OnDisable"), (Journal{"dying.OnDisable", "child.OnDisable", "late.OnDisable"}));
}

}  // namespace
