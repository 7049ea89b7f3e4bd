#pragma once
// The 3D physics world of one engine, for the few demo components and stroke
// tools that use 3D physics: a Bullet world with gravity (0, -9.81, 0), stepped
// once by 0.02 s in every fixed step. After each step the moving bodies write
// their pose back to their transforms, then the trigger entries found in that
// step are raised on every component of both objects. Bodies and colliders
// register themselves; add it with engine.AddSubsystem<Physics3D>(engine) or
// let the first of them add it through Physics3D::Of.
//
// Every layer meets every layer here; layer masks select what ray queries see.

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Subsystem.h"
#include "engine/physics3d/OverlapFilter3D.h"
#include "engine/physics3d/RaycastHit3D.h"
#include "engine/physics3d/TriggerTracker3D.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class Physics3D : public Subsystem {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit Physics3D(Engine& engine);
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    // The engine's 3D world, added on first use.
    [[nodiscard]] static Physics3D& Of(Engine& engine);

    void OnFixedStep(Engine& engine) override;
    // One step, the write-back and the trigger entries (what a fixed step does).
    void Step();

    [[nodiscard]] Vec3 GetGravity() const { return gravity_; }
    // Applies to every body that uses gravity, asleep or not.
    void SetGravity(Vec3 gravity);

    // ---- queries ----
    // The nearest collider the ray meets within `maxDistance` whose object's layer
    // is in `layerMask` (bit i: layer i). Triggers count; a ray starting inside a
    // shape does not see that shape. An empty hit when there is none, or when
    // `direction` is zero.
    [[nodiscard]] RaycastHit3D Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                       std::uint32_t layerMask = kAllLayers);
    // Every such collider, nearest first, into `hits` (cleared first). Returns the count.
    int RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit3D>& hits, float maxDistance = kInfinity,
                   std::uint32_t layerMask = kAllLayers);

    // ---- for bodies and colliders ----
    void AddBody(btRigidBody& body, int group, int mask);
    void AddObject(btCollisionObject& object, int group, int mask);
    // Removes a body or a collision object, with its manifolds.
    void Remove(btCollisionObject& object);
    // After a pose written from outside the solver: queries see it at once.
    void UpdateBounds(btCollisionObject& object);
    void ForgetTriggers(ObjectId collider) { triggers_.Forget(collider); }
    [[nodiscard]] std::uint32_t Epoch() const { return epoch_; }
    // Bullet collision objects in the world now (bodies and colliders of their own).
    [[nodiscard]] int ObjectCount() const { return world_->getNumCollisionObjects(); }
    [[nodiscard]] const TriggerTracker3D& Triggers() const { return triggers_; }

private:
    void WriteBack();
    void CastRay(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, bool all,
                 std::vector<RaycastHit3D>& hits);

    std::uint32_t epoch_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    OverlapFilter3D filter_;
    TriggerTracker3D triggers_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<ObjectId> moved_;       // write-back scratch, reused
    std::vector<RaycastHit3D> single_;  // nearest-hit scratch, reused
};

}  // namespace engine
