#pragma once
// CPU particles in world space, drawn as discs. Emits a burst when it starts
// (and at each loop) plus `emissionRate` a second while playing; each particle
// lives `startLifetime` seconds, fading from startColor to endColor, and falls
// with `gravityModifier` times the world's gravity. ParticleSimulation advances
// it in step 6 of every frame, headless runs included.
// Alive means playing or still holding particles: true from the Play call on.

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponent.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem : public RenderComponent {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t) {
        t.Field("duration", &ParticleSystem::duration)
            .Field("looping", &ParticleSystem::looping)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("speedVariation", &ParticleSystem::speedVariation)
            .Field("startSize", &ParticleSystem::startSize)
            .Field("startColor", &ParticleSystem::startColor)
            .Field("endColor", &ParticleSystem::endColor)
            .Field("emissionRate", &ParticleSystem::emissionRate)
            .Field("burstCount", &ParticleSystem::burstCount)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("gravityModifier", &ParticleSystem::gravityModifier)
            .Field("spreadAngle", &ParticleSystem::spreadAngle)
            .Field("shapeRadius", &ParticleSystem::shapeRadius)
            .Field("sortingOrder", &ParticleSystem::sortingOrder);
    }

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float age = 0.0f;
        float size = 0.0f;
    };

    // Starts emitting (a playing system goes on as it is). With children, every
    // particle system below this object too. Systems on inactive objects or
    // switched off are left stopped.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by `dt` seconds of scaled time; ParticleSimulation calls it once a frame.
    void Simulate(float dt);

    void SetEmissionRate(float perSecond) { emissionRate = perSecond; }
    void SetBurstCount(int count) { burstCount = count; }
    void SetStartLifetime(float seconds) { startLifetime = seconds; }
    void SetDuration(float seconds) { duration = seconds; }
    void SetLooping(bool loop) { looping = loop; }
    void SetPlayOnAwake(bool play) { playOnAwake = play; }
    void SetGravityModifier(float g) { gravityModifier = g; }
    void SetStartSpeed(float s) { startSpeed = s; }
    void SetStartColor(Color c) { startColor = c; }
    void SetEndColor(Color c) { endColor = c; }
    [[nodiscard]] Color ColorAt(float lifeFraction) const { return Color::Lerp(startColor, endColor, math::Clamp01(lifeFraction)); }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) override;

private:
    template <class F>
    void ForEachInChildren(F&& f) const;
    void Emit(int count);
    float NextRandom();  // 0..1

    float duration = 1.0f;        // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;      // plays when enabled
    float startLifetime = 1.0f;   // seconds
    float startSpeed = 3.0f;      // world units a second
    float speedVariation = 0.3f;  // +- fraction of startSpeed
    float startSize = 0.15f;      // diameter, world units
    Color startColor{};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float emissionRate = 20.0f;   // particles a second while playing
    int burstCount = 0;           // particles at the start of each cycle
    int maxParticles = 200;
    float gravityModifier = 0.0f;
    float spreadAngle = 360.0f;   // degrees around the object's up; 360 is every direction
    float shapeRadius = 0.0f;     // emitted from a disc of this radius

    bool playing_ = false;
    bool burstDone_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t random_ = 0x9E3779B9u;  // own sequence, so effects never shift the game's random draws
    std::vector<Particle> particles_;
};

}  // namespace engine
