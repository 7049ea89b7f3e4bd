/*
 * Checks the life of particle systems by counting engine frames: when emission starts and ends,
 * when particles die, and when an effect as a whole counts as dead. Playing and being alive are
 * separate states: a stopped system is alive until its last particle has gone. Play, Stop and
 * IsAlive take in child systems unless told otherwise, so a parent speaks for its whole effect.
 * The expected counts rest on frames of 1/60 s, which makes a lifetime of 0.5 s 30 frames.
 */
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    Particles() { e.AddSubsystem<Renderer>(); }

    // Every system made here emits a burst of 5 and then one particle a frame, each living 30
    // frames. The duration of 10 s is long enough that emission does not end by itself unless a
    // test shortens it.
    ParticleSystem& MakeSystem(const char* name, Transform* parent = nullptr) {
        GameObject& o = e.CreateObject(name, parent);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.Stop(false, true);  // start from a stopped system; each test plays it
        ps.SetStartLifetime(0.5f);
        ps.SetEmissionRate(60.0f);
        ps.SetBurstCount(5);
        ps.SetDuration(10.0f);
        return ps;
    }

    Engine e;
};

TEST_F(Particles, AliveFromThePlayCallAndDeadALifetimeAfterStopping) {
    ParticleSystem& ps = MakeSystem("Boil");
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    EXPECT_TRUE(ps.IsAlive()) << "alive before any particle was simulated";
    EXPECT_EQ(ps.ParticleCount(), 0);

    e.RunFrame();
    EXPECT_EQ(ps.ParticleCount(), 6) << "the burst of 5 and one a frame at 60 a second";
    e.RunFrames(9);
    // Nine more frames add one particle each to the 6, and none has reached its 30 frames yet.
    EXPECT_EQ(ps.ParticleCount(), 15);

    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "stopping ends emission, not the particles in flight";
    // The newest particle was born in the last frame before Stop, so it is still there after 29
    // frames and gone after 31.
    e.RunFrames(29);
    EXPECT_TRUE(ps.IsAlive());
    e.RunFrames(2);  // 0.5 s of lifetime is 30 frames
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(Particles, AOneShotSystemStopsByItselfAfterItsDuration) {
    ParticleSystem& ps = MakeSystem("Burst");
    ps.SetDuration(0.25f);
    ps.SetEmissionRate(0.0f);
    ps.Play();
    e.RunFrame();
    EXPECT_EQ(ps.ParticleCount(), 5);
    // 0.25 s is 15 frames, so emission has ended by now, while the burst from the first frame
    // still has half its life left.
    e.RunFrames(15);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    e.RunFrames(30);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, PlayAndStopReachChildrenAndAliveLooksAtThemToo) {
    ParticleSystem& parent = MakeSystem("Effect");
    ParticleSystem& child = MakeSystem("Sparks", &parent.GetTransform());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // The second argument also clears the particles, so the effect is dead at once instead of
    // after a lifetime.
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsAlive());

    // Passing false confines the call to this one system, as it does for IsAlive below.
    child.Play(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.IsAlive()) << "a playing child keeps the effect alive";
    EXPECT_FALSE(parent.IsAlive(false));
}

TEST_F(Particles, ParticlesMoveFallAndFadeOverTheirLife) {
    ParticleSystem& ps = MakeSystem("Drop");
    ps.SetBurstCount(1);
    ps.SetEmissionRate(0.0f);
    ps.SetStartSpeed(0.0f);
    ps.SetGravityModifier(1.0f);
    ps.SetStartColor({1, 0, 0, 1});
    ps.SetEndColor({1, 0, 0, 0});
    ps.Play();
    e.RunFrame();
    // The frame before this one gave birth to the particle at age 0, so these 15 frames make its
    // age exactly 0.25 s.
    e.RunFrames(15);  // 0.25 s of fall
    ASSERT_EQ(ps.ParticleCount(), 1);
    const auto& p = ps.Particles()[0];
    EXPECT_LT(p.position.y, -0.2f);
    EXPECT_NEAR(p.age, 0.25f, 1e-4f);
    // Half of the 0.5 s lifetime has passed, so the alpha is halfway from 1 to 0.
    EXPECT_NEAR(ps.ColorAt(p.age / 0.5f).a, 0.5f, 1e-3f);
}

TEST_F(Particles, PausedTimeAndDisabledObjectsDoNotAgeParticles) {
    ParticleSystem& ps = MakeSystem("Paused");
    ps.Play();
    e.RunFrame();
    e.GetTime().timeScale = 0.0f;
    // Sixty frames would be two lifetimes at normal speed. With time stopped nothing ages and
    // nothing is emitted, so the count stays at 6.
    e.RunFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 6);
    e.GetTime().timeScale = 1.0f;

    ps.GetGameObject().SetActive(false);
    EXPECT_FALSE(ps.IsAlive()) << "a switched-off effect holds no particles";
    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsAlive()) << "play on awake restarts it when enabled";
}

TEST_F(Particles, StoppingWithChildrenLetsEveryParticleFinishBeforeTheEffectDies) {
    ParticleSystem& parent = MakeSystem("Boil");
    ParticleSystem& child = MakeSystem("Steam", &parent.GetTransform());
    child.SetStartLifetime(1.0f);
    parent.Play();
    e.RunFrames(10);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    e.RunFrames(31);  // the parent's half-second particles are gone, the child's are not
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "the child's particles keep the effect alive";
    // That makes 61 frames since the stop, just past the child's lifetime of 60.
    e.RunFrames(30);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Particles, PlayLeavesSwitchedOffChildrenStoppedSoThePooledEffectCanDie) {
    // An effect template whose designer switched a child off: playing the whole
    // effect must not keep that child "alive" for ever, since it is never simulated.
    ParticleSystem& parent = MakeSystem("Burst");
    parent.SetDuration(0.1f);
    // The two children cover both ways of being switched off: an inactive object here, a disabled
    // component below.
    ParticleSystem& hidden = MakeSystem("HiddenSparks", &parent.GetTransform());
    hidden.GetGameObject().SetActive(false);
    ParticleSystem& off = MakeSystem("OffSparks", &parent.GetTransform());
    off.SetEnabled(false);
    parent.Play();
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_FALSE(off.IsPlaying());
    // Emission lasts 6 frames and the last particle 30 more, so 45 frames are enough if neither
    // child holds the effect up.
    e.RunFrames(45);
    EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticlesWithoutRenderer, AreSimulatedAndDieAllTheSame) {
    // Game tests build bare engines; an effect handed back to its pool when it
    // dies must die there too.
    Engine e;
    auto& ps = e.CreateObject("Boil").AddComponent<ParticleSystem>();
    ps.SetDuration(0.5f);
    ps.SetStartLifetime(0.5f);
    EXPECT_TRUE(ps.IsAlive()) << "plays on awake";
    e.RunFrames(10);
    EXPECT_GT(ps.ParticleCount(), 0);
    // 61 frames in all: 30 of emission and 30 for the last particle to die, with one to spare.
    e.RunFrames(51);
    EXPECT_FALSE(ps.IsAlive());
    // Confirms that the engine really ran without a Renderer, on which the test depends.
    EXPECT_EQ(e.GetSubsystem<Renderer>(), nullptr);
}

}  // namespace
