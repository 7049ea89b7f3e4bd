/*
 * Emits, ages and draws simple round particles. Enabling a system makes sure the engine has a
 * ParticleSimulation, which then calls Simulate each frame; Simulate moves the live particles and,
 * while playing, emits new ones. Play, Stop, Clear and IsAlive can act on this system alone or on
 * its whole subtree. Particles are kept in world space, so those already emitted do not follow the
 * object when it moves.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = -9.81f;

}  // namespace

namespace {

// Every particle system on `t`'s object and below it, without building a list:
// handlers ask IsAlive every frame.
template <class F>
void WalkSystems(const Transform& t, F& f) {
    for (const auto& c : t.GetGameObject().Components()) {
        if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !ps->IsDestroyPending()) f(*ps);
    }
    for (const Transform* child : t.Children()) WalkSystems(*child, f);
}

}  // namespace

template <class F>
void ParticleSystem::ForEachInChildren(F&& f) const {
    WalkSystems(GetTransform(), f);
}

void ParticleSystem::Play(bool withChildren) {
    // A switched-off system is never simulated: playing it would leave it
    // alive for ever, and a pooled effect with such a child would never return.
    auto play = [](ParticleSystem& ps) {
        // Playing a system that is already playing does not restart it. After a Stop without
        // clear, the old particles live on beside the new ones.
        if (ps.playing_ || !ps.IsActiveAndEnabled()) return;
        ps.playing_ = true;
        ps.burstDone_ = false;
        ps.time_ = 0.0f;
        ps.emitCarry_ = 0.0f;
    };
    if (withChildren) ForEachInChildren(play);
    else play(*this);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    auto stop = [clear](ParticleSystem& ps) {
        // Without clear, live particles still age out in Simulate, and IsAlive stays true until
        // they are gone.
        ps.playing_ = false;
        if (clear) ps.particles_.clear();
    };
    if (withChildren) ForEachInChildren(stop);
    else stop(*this);
}

void ParticleSystem::Clear(bool withChildren) {
    auto clear = [](ParticleSystem& ps) { ps.particles_.clear(); };
    if (withChildren) ForEachInChildren(clear);
    else clear(*this);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    ForEachInChildren([&](ParticleSystem& ps) { alive = alive || ps.playing_ || !ps.particles_.empty(); });
    return alive;
}

void ParticleSystem::OnEnable() {
    (void)ParticleSimulation::Of(GetEngine());
    if (playOnAwake) Play(false);
}

// Clears as well as stops, because a disabled system is not simulated and leftover particles would
// keep IsAlive true.
void ParticleSystem::OnDisable() { Stop(false, true); }

float ParticleSystem::NextRandom() {
    // xorshift32
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const Vec2 origin = t.GetPosition().XY();
    // Angle 0 points along +x, so 90 degrees makes an unrotated object emit upwards.
    const float up = t.GetRotation().ZAngle() + 90.0f;
    // Particles over the maximum are dropped, not saved for a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A spreadAngle of 30 gives directions up to 15 degrees either side of up.
        const float angle = (up + (NextRandom() - 0.5f) * spreadAngle) * kDeg2Rad;
        const float speed = startSpeed * (1.0f + (NextRandom() * 2.0f - 1.0f) * speedVariation);
        // The square root spreads points evenly over the disc's area; a plain random radius would
        // crowd the centre.
        const float r = shapeRadius * std::sqrt(NextRandom());
        const float a = NextRandom() * 2.0f * kPi;
        Particle p;
        p.position = origin + Vec2{std::cos(a) * r, std::sin(a) * r};
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Existing particles age first, so one emitted this frame starts at age 0.
    const float gravity = kGravity * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
    // A stopped system gets this far, so its remaining particles finish their lives.
    if (!playing_) return;
    if (!burstDone_) {
        Emit(burstCount);
        burstDone_ = true;
    }
    // The fraction carries over: at 10 a second and dt 0.25, 2.5 emits 2 and keeps 0.5, and the
    // next frame's 3.0 emits 3.
    emitCarry_ += emissionRate * dt;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    time_ += dt;
    if (time_ < duration) return;
    if (looping) {
        // Subtracting keeps the overshoot, so loops do not drift: with duration 1, a time of 1.05
        // restarts at 0.05. The next burst comes on the following Simulate.
        time_ -= duration;
        burstDone_ = false;
    } else {
        playing_ = false;
    }
}

void ParticleSystem::Draw(DrawContext& ctx) {
    // Guards the division below against a zero lifetime.
    const float life = std::max(startLifetime, 1e-6f);
    for (const Particle& p : particles_) {
        ctx.list.AddCircle(ctx.worldToScreen.Apply(p.position), p.size * 0.5f * ctx.pixelsPerUnit, ColorAt(p.age / life));
    }
}

}  // namespace engine
