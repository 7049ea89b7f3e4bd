#pragma once
// A copy of the engine's physics world in a bare b2World, for baselines that
// step "the same bodies with the same edge pairs": every body with its state
// and mass, every fixture with its shape and material, and a contact filter
// that reads the same layer matrix from a plain array (layer per fixture kept
// in the fixture's user data), as the engine's own filter decides.

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>

namespace benchbox2d {

class LayerFilter : public b2ContactFilter {
public:
    explicit LayerFilter(const engine::LayerTable& layers) {
        for (int a = 0; a < engine::LayerTable::kCount; ++a) masks_[a] = layers.CollisionMask(a);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
        return la != 0 && lb != 0 && ((masks_[la - 1] >> (lb - 1)) & 1u) != 0;
    }

private:
    std::array<engine::LayerMask, engine::LayerTable::kCount> masks_{};
};

struct BareWorldCopy {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::unique_ptr<LayerFilter> filter;

    BareWorldCopy(engine::Physics2D& physics, std::uint32_t epoch) {
        filter = std::make_unique<LayerFilter>(physics.GetLayers());
        world.SetContactFilter(filter.get());
        b2World& source = physics.GetWorld();
        world.SetGravity(source.GetGravity());
        // Box2D's continuous collision as the engine last stepped (on only for awake bullets).
        world.SetContinuousPhysics(source.GetContinuousPhysics());
        for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) CopyBody(*b, epoch);
    }

    void CopyBody(b2Body& b, std::uint32_t epoch) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.angularVelocity = b.GetAngularVelocity();
        def.linearDamping = b.GetLinearDamping();
        def.angularDamping = b.GetAngularDamping();
        def.gravityScale = b.GetGravityScale();
        def.allowSleep = b.IsSleepingAllowed();
        def.awake = b.IsAwake();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.enabled = b.IsEnabled();
        b2Body* copy = world.CreateBody(&def);
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) CopyFixture(*copy, *f, epoch);
        b2MassData mass;
        b.GetMassData(&mass);
        if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
    }

    static void CopyFixture(b2Body& body, b2Fixture& f, std::uint32_t epoch) {
        b2FixtureDef fd;
        fd.friction = f.GetFriction();
        fd.restitution = f.GetRestitution();
        fd.restitutionThreshold = f.GetRestitutionThreshold();
        fd.density = f.GetDensity();
        fd.isSensor = f.IsSensor();
        fd.filter = f.GetFilterData();
        const engine::Collider2D* collider = engine::Collider2D::FromUserData(f.GetUserData().pointer, epoch);
        fd.userData.pointer = collider ? static_cast<std::uintptr_t>(collider->GetGameObject().GetLayer() + 1) : 0;
        fd.shape = f.GetShape();
        body.CreateFixture(&fd);  // Box2D copies the shape
    }

    void Step(int steps) {
        for (int s = 0; s < steps; ++s) world.Step(0.02f, 8, 3);
    }
};

}  // namespace benchbox2d
