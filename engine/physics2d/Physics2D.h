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
#include "engine/physics2d/SweepGuard.h"

#include <box2d/box2d.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider2D;
class Engine;
struct Time;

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
    // A level that left nothing in the world gets a fresh Box2D world, so it
    // plays exactly as it does in a new engine (Box2D hands out its proxy and
    // contact slots in an order that depends on what lived there before).
    void OnSceneLoaded(Engine& engine, Scene& scene) override;
    // One step, the write-back and the contact hooks (what a fixed step does).
    void Step();

    [[nodiscard]] const LayerTable& GetLayers() const { return layers_; }
    [[nodiscard]] Vec2 GetGravity() const;
    void SetGravity(Vec2 gravity);
    [[nodiscard]] b2World& GetWorld() { return *world_; }

    // ---- queries ----
    // Without a mask, queries select the layers' DefaultRaycastMask: every layer
    // but "Ignore Raycast".
    //
    // Every collider under the camera ray's world point, nearest first, into `hits`
    // (cleared first). `origin` and `direction` are the camera ray; hits lie
    // between 0 and `maxDistance` along it. Returns the number of hits.
    int GetRayIntersectionAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit2D>& hits, float maxDistance,
                              LayerMask mask);
    int GetRayIntersectionAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit2D>& hits,
                              float maxDistance = kInfinity) {
        return GetRayIntersectionAll(origin, direction, hits, maxDistance, layers_.DefaultRaycastMask());
    }
    // The nearest of them; an empty hit when there is none.
    [[nodiscard]] RaycastHit2D GetRayIntersection(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask);
    [[nodiscard]] RaycastHit2D GetRayIntersection(Vec3 origin, Vec3 direction, float maxDistance = kInfinity) {
        return GetRayIntersection(origin, direction, maxDistance, layers_.DefaultRaycastMask());
    }
    // Colliders covering `point`, by z then creation order, into `hits` (cleared first).
    int OverlapPointAll(Vec2 point, std::vector<RaycastHit2D>& hits, LayerMask mask);
    int OverlapPointAll(Vec2 point, std::vector<RaycastHit2D>& hits) { return OverlapPointAll(point, hits, layers_.DefaultRaycastMask()); }
    [[nodiscard]] Collider2D* OverlapPoint(Vec2 point, LayerMask mask);
    [[nodiscard]] Collider2D* OverlapPoint(Vec2 point) { return OverlapPoint(point, layers_.DefaultRaycastMask()); }
    // The first collider met by a ray in the plane (edges included). A zero
    // direction or distance tests the origin point alone.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity) {
        return Raycast(origin, direction, distance, layers_.DefaultRaycastMask());
    }

    // ---- for colliders and bodies ----
    [[nodiscard]] b2Body* CreateStaticBody(Vec2 position, float angleRadians);
    void DestroyBody(b2Body* body);
    // Drives `body` to a pose in the next step: it gets the velocity that brings
    // it there, so a kinematic body carries what rests on it instead of pushing
    // it by overlap. A kinematic body is then placed exactly and stops, unless
    // another move follows; a dynamic one keeps that velocity. Unset parts keep
    // their course. Later moves before the step replace earlier ones.
    void MoveBody(b2Body& body, std::optional<Vec2> position, std::optional<float> angleRadians);
    // Drives a kinematic `body` along a pose written each frame (a tween's): the
    // body follows the written path a frame behind, at the path's own speed,
    // although steps (0.02 s) and frames (1/60 s) do not line up; chasing each
    // written pose in the next step would run it at 1.2 or 2.4 frames a step.
    void FollowBody(b2Body& body, Vec2 position, float angleRadians);
    // A teleport overrides a pending move.
    void CancelMove(const b2Body& body);
    // Wakes every non-static body with a shape overlapping `bounds`.
    void WakeBodiesIn(const Bounds2D& bounds);
    void ForgetContacts(ObjectId collider) { contacts_.Forget(collider); }
    [[nodiscard]] std::uint32_t Epoch() const { return epoch_; }
    [[nodiscard]] const ContactTracker& Contacts() const { return contacts_; }
    [[nodiscard]] const SweepGuard& Guard() const { return guard_; }
    // Steps run in this world, and how many of them with Box2D's own continuous
    // collision on (only while an awake body is a bullet): what a fair bare
    // Box2D baseline has to run with.
    [[nodiscard]] long StepCount() const { return steps_; }
    [[nodiscard]] long ContinuousStepCount() const { return continuousSteps_; }

private:
    // A pose written for a body, at the game time it stands for.
    struct Pose {
        double time = 0.0;
        b2Vec2 position{};
        float angle = 0.0f;  // radians, unwrapped against the previous pose
    };
    struct Move {
        b2Body* body = nullptr;  // dropped from the list when the body is destroyed
        bool follow = false;     // a path of poses (FollowBody) rather than one target
        bool hasPosition = false, hasAngle = false;
        std::array<Pose, 8> poses{};  // oldest first; a window's frames may be short
        int count = 0;
        Pose aim;            // where the running step takes the body
        bool done = false;   // the body reaches the last pose in the running step
        void Add(const Pose& pose);
        [[nodiscard]] Pose At(double time) const;
    };
    Move& MoveOf(b2Body& body, bool follow);
    [[nodiscard]] bool Following(const b2Body& body) const;
    void StartMoves();
    void EndMoves();
    void WriteBack();
    [[nodiscard]] std::unique_ptr<b2World> NewWorld(b2Vec2 gravity);
    void CollectPointHits(Vec2 point, LayerMask mask, std::vector<RaycastHit2D>& hits);

    std::uint32_t epoch_;
    long steps_ = 0;
    long continuousSteps_ = 0;
    const LayerTable& layers_;  // the engine's, which outlives its subsystems
    LayerContactFilter filter_;
    ContactTracker contacts_;
    SweepGuard guard_;
    std::unique_ptr<b2World> world_;
    std::vector<b2Fixture*> found_;   // query scratch, reused
    std::vector<b2Body*> toWake_;     // wake scratch, reused
    std::vector<RaycastHit2D> scratchHits_;  // for the single-hit queries
    std::vector<ObjectId> moving_;           // write-back scratch
    std::vector<Move> moves_;                // pending for the next step
    const Time& time_;
};

}  // namespace engine
