/*
 * Checks when trigger entries are reported and to whom. Shapes fall or sit inside one another
 * while EntryLog components on either object collect the calls to OnTriggerEnter. An entry is
 * expected once per meeting, on both sides, and again only after the two have been apart or the
 * trigger was switched off and on. The last test changes the world from inside such a call.
 */
#include "World3D.h"

using namespace engine;
using namespace physics3dtest;

namespace {

using Triggers = World3D;

// Waits until `count` entries were logged, for at most `seconds`.
bool RunUntilEntries(Engine& e, const EntryLog& log, std::size_t count, float seconds) {
    // Seconds become frames at 60 a second, so 0.5 allows 30. The loop ends as soon as the count
    // is reached, and a count already met runs no frame.
    for (int f = 0; f < static_cast<int>(seconds * 60.0f) && log.entered.size() < count; ++f) e.RunFrame();
    return log.entered.size() >= count;
}

TEST_F(Triggers, ReportEntryOncePerEntryToBothObjects) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, true);
    auto& zoneLog = zone.AddComponent<EntryLog>();
    GameObject& ball = Ball("Ball", {0, 3, 0});
    auto& ballLog = ball.AddComponent<EntryLog>();

    // Falls through the trigger and on below it.
    RunSeconds(2.0f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -3.0f) << "a trigger pushes nothing";
    ASSERT_EQ(zoneLog.entered.size(), 1u);
    ASSERT_EQ(ballLog.entered.size(), 1u);
    EXPECT_EQ(zoneLog.entered[0].Get(), ball.GetComponent<Collider3D>());
    EXPECT_EQ(ballLog.entered[0].Get(), zone.GetComponent<Collider3D>());

    // Put back above it, it enters a second time.
    ball.GetTransform().SetPosition({0, 3, 0});
    // Without this the ball would keep the speed of its first fall, nearly 20 units a second
    // downwards.
    ball.GetComponent<Rigidbody3D>()->SetVelocity({});
    RunSeconds(2.0f);
    EXPECT_EQ(zoneLog.entered.size(), 2u);
    EXPECT_EQ(ballLog.entered.size(), 2u);
}

TEST_F(Triggers, StayingInsideIsNoNewEntryButDisablingAndEnablingIs) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& zoneLog = zone.AddComponent<EntryLog>();
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody3D>()->SetUseGravity(false);
    RunSeconds(3.0f);  // long enough for the body to fall asleep inside
    EXPECT_EQ(zoneLog.entered.size(), 1u);

    auto& trigger = *zone.GetComponent<BoxCollider3D>();
    trigger.SetEnabled(false);
    RunSeconds(0.2f);
    EXPECT_EQ(zoneLog.entered.size(), 1u) << "an off trigger reports nothing";
    trigger.SetEnabled(true);
    // The sleeping ball never moved, so the new entry has to come from the trigger's return alone.
    // The extra second afterwards shows that it is reported only once.
    EXPECT_TRUE(RunUntilEntries(e, zoneLog, 2, 0.5f));
    RunSeconds(1.0f);
    EXPECT_EQ(zoneLog.entered.size(), 2u);
}

TEST_F(Triggers, ABodyCarryingOnlyATriggerEntersSolidShapes) {
    GameObject& ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
    auto& groundLog = ground.AddComponent<EntryLog>();
    GameObject& probe = e.CreateObject("Probe");
    probe.GetTransform().SetPosition({0, 3, 0});
    // The probe has no solid shape, so it falls through the ground, yet the ground's solid
    // collider is still told of the entry.
    probe.AddComponent<SphereCollider3D>().SetTrigger(true);
    probe.AddComponent<Rigidbody3D>();
    RunSeconds(2.0f);
    EXPECT_LT(probe.GetTransform().GetPosition().y, -3.0f);
    ASSERT_EQ(groundLog.entered.size(), 1u);
    EXPECT_EQ(groundLog.entered[0]->GetGameObject().GetName(), "Probe");
}

// Turns off whatever enters it, as a shredder of pooled shapes does.
class Shredder : public Component {
public:
    // This deactivates the other object while its entry is still being reported, so the physics
    // code must cope with a body dropping out at that point.
    void OnTriggerEnter(Collider3D& other) override { other.GetGameObject().SetActive(false); }
};

TEST_F(Triggers, AnEntryHandlerMayTurnTheOtherObjectOff) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, true);
    zone.AddComponent<Shredder>();
    GameObject& ball = Ball("Ball", {0, 2, 0});
    auto& ballLog = ball.AddComponent<EntryLog>();
    RunSeconds(1.0f);
    EXPECT_FALSE(ball.IsActiveInHierarchy());
    // The ball touches the zone at y = 1, after about 0.45 s. Left to fall for the whole second it
    // would be near y = -2.9, so this bound shows that it was stopped.
    EXPECT_GT(ball.GetTransform().GetPosition().y, -0.6f) << "stopped where it entered";
    // The ball may be switched off before or after its own log is told, so both 0 and 1 entries
    // are accepted.
    EXPECT_LE(ballLog.entered.size(), 1u);

    // Back on, above the zone: it falls in again and is turned off again.
    ball.GetTransform().SetPosition({0, 2, 0});
    ball.SetActive(true);
    ball.GetComponent<Rigidbody3D>()->SetVelocity({});
    RunSeconds(1.0f);
    EXPECT_FALSE(ball.IsActiveInHierarchy());
}

}  // namespace
