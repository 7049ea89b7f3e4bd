/*
 * Exercises what physics tells components about contacts: trigger entry and exit, and collision
 * enter, stay and exit. A typical test builds a small scene, attaches Log to the objects it wants
 * to hear, runs frames, then filters the shared journal with Only by event and object. An object's
 * events reach the journal only once Log is attached, so the moment of that call matters. Tests
 * that need the contact data itself, or that act from inside a callback, add their own components
 * instead.
 */
#include "PhysicsWorld.h"

#include "engine/core/Log.h"

using namespace engine;
using namespace physicstest;

namespace {

using Contacts = PhysicsWorld;

// A floating ball (no gravity) that the test places by hand.
GameObject& Floating(GameObject& ball) {
    // Without gravity the ball stays where SetPosition puts it. The ball must already carry a
    // Rigidbody2D, as the pointer is used unchecked.
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    return ball;
}

TEST_F(Contacts, TriggerEntryFiresOncePerEntry) {
    GameObject& cup = Box("Cup", {0, 0}, {2, 2});
    cup.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Log(cup);
    // The ball starts inside the cup, so the first entry comes from an overlap already there and
    // not from crossing the border.
    GameObject& ball = Floating(Ball("Ball", {0, 0}));
    Log(ball);

    e.RunFrames(30);
    EXPECT_EQ(Only("TriggerEnter", "Cup").size(), 1u) << "once while it stays inside";
    EXPECT_EQ(Only("TriggerEnter", "Ball").size(), 1u) << "both parties hear it";
    EXPECT_TRUE(Only("CollisionStay").empty()) << "a trigger pushes nothing and has no stay";

    // The cup spans -1 to 1 in x, so 5 is well clear of it.
    ball.GetTransform().SetPosition({5, 0, 0});
    e.RunFrames(3);
    EXPECT_EQ(Only("TriggerExit", "Cup").size(), 1u);
    ball.GetTransform().SetPosition({0, 0, 0});
    e.RunFrames(3);
    EXPECT_EQ(Only("TriggerEnter", "Cup").size(), 2u) << "again after an exit";

    // Either party's collider may be the one that drops out, so both are tried. The casts give the
    // list one element type.
    for (Collider2D* c : {static_cast<Collider2D*>(cup.GetComponent<BoxCollider2D>()),
                          static_cast<Collider2D*>(ball.GetComponent<CircleCollider2D>())}) {
        // Read afresh on each pass, since the pass before added an entry: 2 becomes 3, then 3
        // becomes 4.
        const std::size_t before = Only("TriggerEnter", "Cup").size();
        c->SetEnabled(false);
        e.RunFrames(3);
        c->SetEnabled(true);
        e.RunFrames(3);
        EXPECT_EQ(Only("TriggerEnter", "Cup").size(), before + 1) << "again after a disable/enable of "
                                                                  << c->GetGameObject().GetName();
    }
    // The single exit is the one from the move to x = 5; the two disables added none.
    EXPECT_EQ(Only("TriggerExit", "Cup").size(), 1u) << "leaving the world is not an exit";
}

TEST_F(Contacts, StayComesInTheBeginStepEveryStepAfterAndWhileAsleep) {
    GameObject& ground = Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    Log(ground);
    GameObject& ball = Ball("Ball", {0, 0.5f});
    Log(ball);
    RunSeconds(3.0f);
    ASSERT_TRUE(ball.GetComponent<Rigidbody2D>()->IsSleeping());

    const auto enters = Only("CollisionEnter", "Ground");
    ASSERT_EQ(enters.size(), 1u);
    const auto stays = Only("CollisionStay", "Ground");
    ASSERT_FALSE(stays.empty());
    EXPECT_EQ(stays.front().step, enters.front().step) << "stay in the begin step";
    // No step may be skipped or doubled: with the enter in step 20, the stays must read 20, 21, 22
    // and so on.
    for (std::size_t i = 0; i < stays.size(); ++i) ASSERT_EQ(stays[i].step, enters.front().step + static_cast<int>(i));
    EXPECT_EQ(stays.back().step, step) << "and in every step up to now, sleeping included";
    EXPECT_EQ(Only("CollisionStay", "Ball").size(), stays.size());
    EXPECT_TRUE(Only("CollisionExit").empty());
}

TEST_F(Contacts, AWorldAtRestKeepsItsStaysAndHearsWhatChanges) {
    // Everything asleep: the tracker does not walk the contacts again, yet a
    // listener added now hears the stays, and a collider switched off ends them.
    GameObject& ground = Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    GameObject& ball = Ball("Ball", {0, 0.5f});
    Log(ball);
    RunSeconds(3.0f);
    ASSERT_TRUE(ball.GetComponent<Rigidbody2D>()->IsSleeping());
    ASSERT_FALSE(Only("CollisionStay", "Ball").empty());
    Log(ground);
    journal.clear();
    // Six frames of 1/60 s make 0.1 s, which holds five physics steps of 0.02 s.
    e.RunFrames(6);  // five steps
    EXPECT_EQ(Only("CollisionStay", "Ground").size(), 5u) << "the new listener hears every step";
    EXPECT_EQ(Only("CollisionStay", "Ball").size(), 5u);
    ground.GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Cleared after the switch-off, so only what the next frames deliver is counted.
    journal.clear();
    e.RunFrames(6);
    EXPECT_TRUE(Only("CollisionStay").empty()) << "no stays from a collider that is off";
}

TEST_F(Contacts, CollisionReportsTheOtherPartyAndTheContact) {
    Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    GameObject& ball = Ball("Ball", {0, 0.5f});
    std::vector<Collision2D> seen;
    struct Keep : Component {
        std::vector<Collision2D>* out = nullptr;
        // Copied so that the contact can be examined after the run. The out pointer starts null
        // and must be set before the first frame.
        void OnCollisionEnter2D(const Collision2D& c) override { out->push_back(c); }
    };
    ball.AddComponent<Keep>().out = &seen;
    RunSeconds(1.0f);
    ASSERT_EQ(seen.size(), 1u);
    const Collision2D& c = seen.front();
    EXPECT_EQ(c.GetGameObject().GetName(), "Ground");
    // The fields named other are the listener's own side; collider and rigidbody without that
    // prefix belong to the party it hit.
    EXPECT_EQ(c.otherCollider.Get(), ball.GetComponent<CircleCollider2D>());
    EXPECT_FALSE(c.rigidbody) << "the ground has no body";
    EXPECT_EQ(c.otherRigidbody.Get(), ball.GetComponent<Rigidbody2D>());
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f) << "from the ground towards the ball";
    // This is the ground's velocity as seen from the ball: a ball falling at -2 gives 0 - (-2) =
    // 2, hence the positive sign.
    EXPECT_GT(c.relativeVelocity.y, 0.0f) << "the ball was falling onto it";
    ASSERT_GE(c.pointCount, 1);
    // The ground's top face lies at -0.1 + 0.2 / 2 = 0.
    EXPECT_NEAR(c.points[0].y, 0.0f, 0.02f);
}

// Contacts are told only to types that override their hook, and contact
// points are worked out only for pairs with a listener: a hook declared in a
// base class still counts, on whichever side of the pair it listens.
struct StayCounter : Component {
    int stays = 0;
    int points = 0;
    void OnCollisionStay2D(const Collision2D& c) override {
        ++stays;
        points = c.pointCount;
    }
};
struct QuietBall : StayCounter {};  // overrides nothing itself

TEST_F(Contacts, AHookDeclaredInABaseClassIsHeardWithItsContactPoints) {
    // A bare Component overrides no hook, so the ball is the only listener of the pair.
    Box("Ground", {0, -0.1f}, {10.0f, 0.2f}).AddComponent<Component>();
    GameObject& ball = Ball("Ball", {0, 0.25f});
    auto& counter = ball.AddComponent<QuietBall>();
    RunSeconds(1.0f);
    // One second holds about 50 steps, and the short drop of 0.05 before landing uses up only a
    // few.
    EXPECT_GE(counter.stays, 45) << "every step from its landing on";
    EXPECT_EQ(counter.points, 1);
}

TEST_F(Contacts, AnEdgeIsOneColliderHoweverManySegmentsTouch) {
    // A V-shaped edge: the ball sits in the notch, touching two segments.
    GameObject& vee = Edge("Vee", {{-1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}});
    Log(vee);
    Ball("Ball", {0, 1.0f});
    RunSeconds(2.0f);
    EXPECT_EQ(Only("CollisionEnter", "Vee").size(), 1u);
    const auto stays = Only("CollisionStay", "Vee");
    // A stay for each segment would put two entries in the same step and break this run of
    // consecutive numbers.
    for (std::size_t i = 1; i < stays.size(); ++i) ASSERT_EQ(stays[i].step, stays[i - 1].step + 1) << "one stay a step";
}

TEST_F(Contacts, DisabledCollidersAndInactiveObjectsRaiseNothing) {
    GameObject& cup = Box("Cup", {0, 0}, {2, 2});
    cup.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Log(cup);
    GameObject& off = Floating(Ball("Off", {0, 0}));
    // Off lies inside the cup, where an enabled collider would raise an entry at once.
    off.GetComponent<CircleCollider2D>()->SetEnabled(false);
    GameObject& asleep = Floating(Ball("Inactive", {0, 0.5f}));
    asleep.SetActive(false);
    GameObject& ground = Box("Ground", {0, -3.0f}, {10.0f, 0.2f});
    ground.SetActive(false);
    // Starts below the cup's bottom at -1, so it cannot touch the trigger on its way down.
    GameObject& faller = Ball("Faller", {0, -2.5f});
    e.RunFrames(60);
    EXPECT_TRUE(journal.empty());
    // An active ground, with its top at -2.9, would have stopped the ball far above -4.
    EXPECT_LT(faller.GetTransform().GetPosition().y, -4.0f) << "an inactive ground holds nothing";
}

TEST_F(Contacts, TheLayerMatrixDecidesAndALayerChangeRefilters) {
    const LayerTable& layers = physics.GetLayers();
    Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    // Spans x from 7 to 9 while Ground ends at 5, so OnSurface has nothing else beneath it.
    GameObject& surface = Box("Surface", {8, -0.1f}, {2.0f, 0.2f});
    surface.SetLayer(layers.NameToLayer("Draw Layer"));
    GameObject& onSurface = Ball("OnSurface", {8, 0.5f});
    GameObject& ball = Ball("Ball", {0, 0.5f});
    RunSeconds(1.0f);
    EXPECT_LT(onSurface.GetTransform().GetPosition().y, -1.0f) << "the drawing surface collides with nothing";
    EXPECT_GT(ball.GetTransform().GetPosition().y, 0.0f);
    // The ball is already resting on the ground, so the change has to end an existing contact, not
    // just prevent a new one.
    ball.SetLayer(layers.NameToLayer("Block Raycast"));
    RunSeconds(1.0f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -1.0f) << "fell through once its layer changed";
}

// A cup that removes every ball entering it, as a catcher does.
struct Catcher : Component {
    int caught = 0;
    bool leftAtOnce = false;
    void OnTriggerEnter2D(Collider2D& other) override {
        ++caught;
        GetEngine().Destroy(&other.GetGameObject());
        // Read in the same callback, right after Destroy: the collider must be out of the world
        // already, not just at the end of the frame.
        leftAtOnce = !other.IsInWorld();
    }
};

TEST_F(Contacts, DestructionRequestedMidDispatchDropsTheRemainingContacts) {
    // Two overlapping catchers: whichever hears the ball first takes it.
    GameObject& first = Box("First", {0, 0}, {2, 2});
    GameObject& second = Box("Second", {0, 0}, {2, 2});
    for (GameObject* g : {&first, &second}) g->GetComponent<BoxCollider2D>()->SetTrigger(true);
    auto& a = first.AddComponent<Catcher>();
    auto& b = second.AddComponent<Catcher>();
    Log(Floating(Ball("Ball", {0, 0})));
    e.RunFrames(3);
    // The order in which the cups hear the ball is left open, so only the sum is checked.
    EXPECT_EQ(a.caught + b.caught, 1) << "a taken ball cannot also be counted by another cup";
    // The ball may hear one entry or none, depending on whether its own turn comes before a
    // catcher takes it.
    EXPECT_LE(Only("TriggerEnter", "Ball").size(), 1u);
    EXPECT_TRUE(a.leftAtOnce || b.leftAtOnce) << "its collider left the world when destruction was asked";
    EXPECT_EQ(e.Find("Ball"), nullptr);
}

TEST_F(Contacts, HandlersThatDestroyMoveOrCreateAreSafe) {
    Box("Ground", {0, -0.1f}, {20.0f, 0.2f});
    struct Mayhem : Component {
        int calls = 0;
        void OnCollisionEnter2D(const Collision2D& c) override { Act(c); }
        void OnCollisionStay2D(const Collision2D& c) override { Act(c); }
        void Act(const Collision2D& c) {
            ++calls;
            Engine& e = GetEngine();
            // Each component counts its own calls: the first moves the ball, the second toggles
            // its collider, the third spawns another ball and the fourth destroys its own object.
            switch (calls % 4) {
                case 0: e.Destroy(&GetGameObject()); break;
                // On call 1 this gives x = 1 - 3 = -2 for every ball, so they pile up in one
                // place.
                case 1: GetTransform().SetPosition({static_cast<float>(calls % 7) - 3.0f, 0.5f, 0.0f}); break;
                // otherCollider is the listener's own, so the ball leaves and re-enters the world
                // in the middle of its own callback.
                case 2: c.otherCollider->SetEnabled(false), c.otherCollider->SetEnabled(true); break;
                default: {
                    GameObject& spawn = e.CreateObject("Spawn");
                    spawn.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
                    spawn.AddComponent<Rigidbody2D>();
                    spawn.AddComponent<CircleCollider2D>().SetRadius(0.2f);
                    if (calls > 40) e.Destroy(&spawn);
                }
            }
        }
    };
    // Spaced 0.3 apart, less than a ball's width of 0.4, so neighbours overlap from the start and
    // the callbacks begin early.
    for (int i = 0; i < 8; ++i) Ball("Ball" + std::to_string(i), {i * 0.3f - 1.0f, 0.5f}).AddComponent<Mayhem>();
    LogCapture log;
    RunSeconds(2.0f);
    // Getting here without a crash is half of the test; the other half is that the run logged no
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
