#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    Particles() { e.AddSubsystem<Renderer>(); }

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
    EXPECT_EQ(ps.ParticleCount(), 15);

    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "stopping ends emission, not the particles in flight";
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
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsAlive());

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
    e.RunFrames(15);  // 0.25 s of fall
    ASSERT_EQ(ps.ParticleCount(), 1);
    const auto& p = ps.Particles()[0];
    EXPECT_LT(p.position.y, -0.2f);
    EXPECT_NEAR(p.age, 0.25f, 1e-4f);
    EXPECT_NEAR(ps.ColorAt(p.age / 0.5f).a, 0.5f, 1e-3f);
}

TEST_F(Particles, PausedTimeAndDisabledObjectsDoNotAgeParticles) {
    ParticleSystem& ps = MakeSystem("Paused");
    ps.Play();
    e.RunFrame();
    e.GetTime().timeScale = 0.0f;
    e.RunFrames(60);
    EXPECT_EQ(ps.ParticleCount(), 6);
    e.GetTime().timeScale = 1.0f;

    ps.GetGameObject().SetActive(false);
    EXPECT_FALSE(ps.IsAlive()) << "a switched-off effect holds no particles";
    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsAlive()) << "play on awake restarts it when enabled";
}

TEST(ParticlesWithoutRenderer, AreNotSimulated) {
    Engine e;
    auto& ps = e.CreateObject("Lonely").AddComponent<ParticleSystem>();
    e.RunFrames(3);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsAlive());
}

}  // namespace
