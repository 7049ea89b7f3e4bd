#pragma once
// The 2D physics world of one engine: a Box2D world with gravity (0, -9.81),
// stepped 0.02 s with 8 velocity and 3 position iterations in every fixed step.
// After each step it writes the moving bodies back to their transforms and then
// raises the contact hooks gathered in that step. Colliders and bodies register
// themselves; add it with engine.AddSubsystem<Physics2D>(engine) or let the
// first collider add it through Physics2D::Of.
//
// Queries see the world through the orthographic main camera: the finger's
// world point is tested against every shape under it (triggers included,
// edges never), and hits are ordered by their distance along the camera ray,
// that is by the collider object's z for a camera looking down +z (nearer the
// camera, smaller z, first), ties by the order in which the colliders were
// made (Component::CreationOrder), whatever became of them since.

#include "engine/core/Subsystem.h"
#include "engine/physics2d/Bounds2D.h"
#include "engine/physics2d/ContactTracker.h"
#include "engine/physics2d/LayerContactFilter.h"
#include "engine/core/LayerTable.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <box2d/box2d.h>

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class Engine;

class Physics2D : public Subsystem {
public:
    static constexpr float kStep = 0.02f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Collides layers by the engine's layer table (Engine::GetLayers).
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The engine's physics world, added on first use.
    [[nodiscard]] static Physics2D& Of(Engine& engine);

    void OnFixedStep(Engine& engine) override;
    // One step, the write-back and the contact hooks (what a fixed step does).
    void Step();

    [[nodiscard]] const LayerTable& GetLayers() const { return layers_; }
    [[nodiscard]] Vec2 GetGravity() const;
    void SetGravity(Vec2 gravity);
    [[nodiscard]] b2World& GetWorld() { return *world_; }

    // ---- queries ----
    // Every collider under the camera ray's world point, nearest first, into `hits`
    // (cleared first). `origin` and `direction` are the camera ray; hits lie
    // between 0 and `maxDistance` along it. Returns the number of hits.
    int GetRayIntersectionAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit2D>& hits,
                              float maxDistance = kInfinity, LayerMask mask = kAllLayers);
    // The nearest of them; an empty hit when there is none.
    [[nodiscard]] RaycastHit2D GetRayIntersection(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                                  LayerMask mask = kAllLayers);
    // Colliders covering `point`, by z then creation order, into `hits` (cleared first).
    int OverlapPointAll(Vec2 point, std::vector<RaycastHit2D>& hits, LayerMask mask = kAllLayers);
    [[nodiscard]] Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    // The first collider met by a ray in the plane (edges included). A zero
    // direction or distance tests the origin point alone.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       LayerMask mask = kAllLayers);

    // ---- for colliders and bodies ----
    [[nodiscard]] b2Body* CreateStaticBody(Vec2 position, float angleRadians);
    void DestroyBody(b2Body* body);
    // Wakes every non-static body with a shape overlapping `bounds`.
    void WakeBodiesIn(const Bounds2D& bounds);
    void ForgetContacts(ObjectId collider) { contacts_.Forget(collider); }
    [[nodiscard]] std::uint32_t Epoch() const { return epoch_; }
    [[nodiscard]] const ContactTracker& Contacts() const { return contacts_; }

private:
    void WriteBack();
    void CollectPointHits(Vec2 point, LayerMask mask, std::vector<RaycastHit2D>& hits);

    std::uint32_t epoch_;
    const LayerTable& layers_;  // the engine's, which outlives its subsystems
    LayerContactFilter filter_;
    ContactTracker contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<b2Fixture*> found_;   // query scratch, reused
    std::vector<b2Body*> toWake_;     // wake scratch, reused
    std::vector<RaycastHit2D> scratchHits_;  // for the single-hit queries
    std::vector<ObjectId> moving_;           // write-back scratch
};

}  // namespace engine
