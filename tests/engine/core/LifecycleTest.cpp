#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

TEST(Lifecycle, ActiveObjectRunsAwakeAndEnableAtOnceAndStartNextFrame) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& o = e.CreateObject("A");
    AddRecorder(o, j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    e.RunFrame();
    EXPECT_EQ(Only(j, "Start"), Journal{"a.Start"});
    EXPECT_EQ(Only(j, "Update").size(), 1u);
}

TEST(Lifecycle, StartRunsInTheFrameAfterFirstEnable) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    Recorder& host = AddRecorder(e.CreateObject("Host"), j, "host");
    host.onUpdate = [&](Recorder& self) {
        if (self.GetEngine().GetTime().frameCount == 2) AddRecorder(self.GetEngine().CreateObject("Late"), j, "late");
    };
    e.RunFrames(3);
    std::erase_if(j, [](const std::string& s) { return s.ends_with("FixedUpdate"); });
    EXPECT_EQ(j, (Journal{"host.Awake", "host.OnEnable",                    // created before frame 1
                          "host.Start", "host.Update",                      // frame 1
                          "host.Update", "late.Awake", "late.OnEnable",     // frame 2
                          "late.Start", "host.Update", "late.Update"}));    // frame 3
}

TEST(Lifecycle, InactiveObjectWaitsForActivationAndActivationIsSynchronous) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& parent = e.CreateObject("Parent");
    parent.SetActive(false);
    GameObject& child = e.CreateObject("Child", &parent.GetTransform());
    AddRecorder(parent, j, "p");
    AddRecorder(child, j, "c");
    EXPECT_TRUE(j.empty());
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable"}));
    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.OnEnable", "c.OnEnable"})) << "Awake runs once";
}

TEST(Lifecycle, DisabledComponentGetsNoUpdateButKeepsItsObjectActive) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    Recorder& r = AddRecorder(e.CreateObject("A"), j, "a");
    e.RunFrame();
    r.SetEnabled(false);
    j.clear();
    e.RunFrames(3);
    EXPECT_TRUE(Only(j, "Update").empty());
    r.SetEnabled(true);
    e.RunFrame();
    EXPECT_EQ(Only(j, "OnEnable").size(), 1u);
    EXPECT_EQ(Only(j, "Update").size(), 1u);
}

TEST(Lifecycle, FixedStepsFollowTheTickAccumulator) {
    // A 1/60 s frame is 5 ticks, a step 6: five steps in six frames.
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    AddRecorder(e.CreateObject("A"), j, "a");
    e.RunFrames(60);
    EXPECT_EQ(Only(j, "FixedUpdate").size(), 50u);
    EXPECT_EQ(Only(j, "Update").size(), 60u);
}

TEST(Lifecycle, TimeScaleSlowsStepsAndDeltaTime) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    AddRecorder(e.CreateObject("A"), j, "a");
    e.GetTime().timeScale = 0.5f;
    e.RunFrames(12);
    EXPECT_EQ(Only(j, "FixedUpdate").size(), 5u);
    EXPECT_FLOAT_EQ(e.GetTime().deltaTime, 0.5f / 60.0f);
}

TEST(Lifecycle, QuitSendsOnApplicationQuitToEveryComponent) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    AddRecorder(e.CreateObject("A"), j, "a");
    AddRecorder(e.CreateObject("B"), j, "b");
    e.Quit();
    EXPECT_EQ(Only(j, "OnApplicationQuit"), (Journal{"a.OnApplicationQuit", "b.OnApplicationQuit"}));
    EXPECT_TRUE(e.QuitRequested());
}

}  // namespace

namespace {

// The frame walks only components whose type overrides a frame hook; however a
// component was made, the hooks it overrides are called.
struct UpdateOnly : Component {
    int updates = 0, fixed = 0;
    void Update() override { ++updates; }
};
struct FixedOnly : Component {
    int updates = 0, fixed = 0;
    void FixedUpdate() override { ++fixed; }
};
class PrivateHooks : public Component {  // hooks it declares privately cannot be named from outside
public:
    int updates = 0, fixed = 0;
private:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
};
struct FromUpdateOnly : UpdateOnly {};  // inherits its parent's override

template <class T>
std::pair<int, int> CountHooks(int how) {
    Engine e;
    e.GetTypes().RegisterComponent<T>("T");
    GameObject& o = e.CreateObject("O");
    T* c = nullptr;
    if (how == 0) c = &o.AddComponent<T>();
    if (how == 1) c = static_cast<T*>(&o.AddComponent(e.GetTypes().FindComponent("T")->create()));
    if (how == 2) c = static_cast<T*>(&o.AddComponent(std::make_unique<T>()));
    e.RunFrames(7);  // Start in the first, then 6 frames of 5 fixed steps
    return {c->updates, c->fixed};
}

TEST(Lifecycle, EveryOverriddenFrameHookRunsHoweverTheComponentWasMade) {
    for (int how : {0, 1, 2}) {
        SCOPED_TRACE(how == 0 ? "AddComponent<T>" : how == 1 ? "registered type" : "unique_ptr");
        EXPECT_EQ(CountHooks<UpdateOnly>(how), std::make_pair(7, 0));
        EXPECT_EQ(CountHooks<FixedOnly>(how), std::make_pair(0, 5));
        EXPECT_EQ(CountHooks<PrivateHooks>(how), std::make_pair(7, 5));
        EXPECT_EQ(CountHooks<FromUpdateOnly>(how), std::make_pair(7, 0));
    }
}

}  // namespace
