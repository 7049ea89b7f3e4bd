#pragma once
// A small 3D world for the physics tests: boxes and balls placed in code.

#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/physics3d/SphereCollider3D.h"

#include <gtest/gtest.h>

#include <vector>

namespace physics3dtest {

// Notes every trigger entry its object is told of.
class EntryLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider3D& other) override { entered.emplace_back(other); }
    std::vector<engine::Handle<engine::Collider3D>> entered;
};

class World3D : public ::testing::Test {
protected:
    engine::GameObject& Box(const char* name, engine::Vec3 at, engine::Vec3 size, bool trigger = false) {
        engine::GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider3D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return o;
    }
    // A dynamic ball of radius 0.5.
    engine::GameObject& Ball(const char* name, engine::Vec3 at) {
        engine::GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::SphereCollider3D>();
        o.AddComponent<engine::Rigidbody3D>();
        return o;
    }
    void RunSeconds(float seconds) { e.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Engine e;
    engine::Physics3D& physics = e.AddSubsystem<engine::Physics3D>(e);
};

}  // namespace physics3dtest
