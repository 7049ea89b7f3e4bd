/*
 * Pins down when destroyed objects and components really go and what their handles report
 * afterwards. Destroy only marks its target; the hooks and the freeing come at the end of the
 * frame, so the tests request destruction, look at the state in between, run a frame and look
 * again. The Recorder journal shows which hooks ran and in what order, while Handle objects taken
 * beforehand show whether the target still exists.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

TEST(Destruction, IsDeferredToTheEndOfTheFrameAndThenHandlesReadEmpty) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& o = e.CreateObject("A");
    Recorder& r = AddRecorder(o, j, "a");
    Handle<GameObject> object(&o);
    Handle<Recorder> component(&r);
    e.RunFrame();
    // Drops the hooks of the start-up frame, so that the final comparison covers just what follows
    // the request.
    j.clear();

    e.Destroy(o);
    EXPECT_TRUE(object) << "still there until the end of the frame";
    EXPECT_TRUE(component);
    EXPECT_TRUE(o.IsDestroyPending());
    e.RunFrame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"})) << "no Update once destruction was requested";
}

TEST(Destruction, ObjectWaitingForDestructionGetsNoHooksAndIsNotFound) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& killer = e.CreateObject("Killer");
    GameObject& victim = e.CreateObject("Victim");
    Recorder& k = AddRecorder(killer, j, "k");
    AddRecorder(victim, j, "v");
    // Destroys the victim in the middle of the update pass, after the frame has begun and while
    // the victim's own Update is still due.
    k.onUpdate = [&](Recorder& self) { self.GetEngine().Destroy(victim); };
    e.RunFrame();
    // Killer's Update comes first in creation order, so victim never updates.
    EXPECT_EQ(Only(j, "Update"), Journal{"k.Update"});
    EXPECT_EQ(e.Find("Victim"), nullptr);
}

TEST(Destruction, UsingAnEmptyHandleIsACheckedErrorNamingWhatItWas) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& o = e.CreateObject("Cup");
    Handle<Recorder> r(&AddRecorder(o, j, "a"));
    e.Destroy(o);
    e.RunFrame();
    try {
        // The target has been freed by now, so the type and object name in the message must come
        // from something that outlives it.
        r->Note("x");
        FAIL() << "expected EmptyHandleError";
    } catch (const EmptyHandleError& err) {
        EXPECT_NE(std::string(err.what()).find("Recorder"), std::string::npos) << err.what();
        EXPECT_NE(std::string(err.what()).find("Cup"), std::string::npos) << err.what();
    }
}

TEST(Destruction, AnEmptyHandleStillNamesItsTargetAfterTheSlotWasReusedAndFreedAgain) {
    Engine e;
    GameObject& cup = e.CreateObject("Cup");
    Handle<Transform> cupTransform(&cup.GetTransform());
    e.Destroy(cup);
    e.RunFrame();
    // Churn: every slot is taken and freed again, many times over, by other objects.
    for (int round = 0; round < 20; ++round) {
        // Alternating names make a mix-up visible: a handle that looked up the present or latest
        // user of its slot would report Ball or Drop instead of Cup.
        GameObject& ball = e.CreateObject(round % 2 ? "Ball" : "Drop");
        e.Destroy(ball);
        e.RunFrame();
    }
    try {
        (void)cupTransform->GetPosition();
        FAIL() << "expected EmptyHandleError";
    } catch (const EmptyHandleError& err) {
        EXPECT_STREQ(err.what(), "Handle<Transform> used while empty: Transform on Cup (destroyed)");
    }
}

TEST(Destruction, HandlesOfAnotherEngineReadEmpty) {
    // Declared outside the inner block so that it outlives its engine; testing it afterwards must
    // not depend on that engine still existing.
    Handle<GameObject> old;
    {
        Engine first;
        old = Handle<GameObject>(&first.CreateObject("A"));
        EXPECT_TRUE(old);
    }
    Engine second;
    // Repeats the first engine's creation, so a handle that compared only an object's position
    // within its engine could wrongly match this one.
    second.CreateObject("A");
    EXPECT_FALSE(old);
}

TEST(Destruction, DestroyingAParentTakesItsChildrenAndOnDestroyMayDestroyMore) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& parent = e.CreateObject("P");
    GameObject& child = e.CreateObject("C", &parent.GetTransform());
    GameObject& other = e.CreateObject("O");
    AddRecorder(parent, j, "p");
    // This request arrives while the end-of-frame destruction is already under way. It must join
    // the same pass, which gives the order p, c, o, rather than wait for the next frame.
    AddRecorder(child, j, "c").onDestroy = [&](Recorder& self) { self.GetEngine().Destroy(other); };
    AddRecorder(other, j, "o");
    Handle<GameObject> o(&other);
    e.Destroy(parent);
    e.RunFrame();
    EXPECT_FALSE(o) << "destroyed in the same end of frame";
    EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"p.OnDestroy", "c.OnDestroy", "o.OnDestroy"}));
}

TEST(Destruction, ChildMovedOutOfADyingParentStillGoes) {
    Engine e;
    GameObject& parent = e.CreateObject("P");
    GameObject& child = e.CreateObject("C", &parent.GetTransform());
    GameObject& elsewhere = e.CreateObject("Elsewhere");
    Handle<GameObject> c(&child);
    e.Destroy(parent);
    // The whole subtree was marked when Destroy was called, so a later move does not rescue the
    // child. Its new parent must also lose the link, hence the child count of 0 below.
    child.GetTransform().SetParent(&elsewhere.GetTransform());
    e.RunFrame();
    EXPECT_FALSE(c) << "destruction was requested for the whole subtree";
    EXPECT_EQ(elsewhere.GetTransform().ChildCount(), 0);
}

TEST(Destruction, ComponentAloneCanBeDestroyed) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& o = e.CreateObject("A");
    Handle<Recorder> r(&AddRecorder(o, j, "a"));
    // Marks the component alone. GetComponent stops finding it at once, though the handle empties
    // only after the frame, and the owning object lives on.
    e.Destroy(*r);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr) << "a component waiting for destruction is not found";
    e.RunFrame();
    EXPECT_FALSE(r);
    EXPECT_TRUE(Handle<GameObject>(&o));
}

}  // namespace
