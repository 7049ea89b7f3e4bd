#pragma once
// A small physics scene for the tests: an engine with the project's layers,
// helpers that place balls, boxes and edges, and a component that writes every
// contact hook it gets into a journal, tagged with the physics step.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physicstest {

struct Contact {
    std::string hook;   // "TriggerEnter", "CollisionStay", ...
    std::string self;   // receiving object
    std::string other;  // the other collider's object
    int step = 0;
};

// Counts physics steps (FixedUpdate runs just before each step) and records contacts.
class ContactLog : public engine::Component {
public:
    std::vector<Contact>* journal = nullptr;
    int* step = nullptr;  // shared step counter; the first log on a scene advances it
    bool counts = false;
    std::function<void(ContactLog&, const std::string& hook, engine::Collider2D& other)> onContact;

    void FixedUpdate() override {
        if (counts && step) ++*step;
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", *c.collider); }

private:
    void Note(const char* hook, engine::Collider2D& other) {
        if (journal) journal->push_back({hook, GetGameObject().GetName(), other.GetGameObject().GetName(), step ? *step : 0});
        if (onContact) onContact(*this, hook, other);
    }
};

class PhysicsWorld : public ::testing::Test {
protected:
    PhysicsWorld()
        : physics(WithProjectLayers(e).AddSubsystem<engine::Physics2D>(e)) {
        // A clock object created first, so its FixedUpdate counts each step before the others run.
        clock = &e.CreateObject("Clock").AddComponent<ContactLog>();
        clock->step = &step;
        clock->counts = true;
    }

    // The engine with the project's assets/layers.json read, as the program reads it.
    static engine::Engine& WithProjectLayers(engine::Engine& engine) {
        engine::data::InstallLoaders(engine, BRIMFUL_ASSETS_DIR);
        return engine;
    }

    engine::GameObject& Ball(std::string name, engine::Vec2 at, float radius = 0.2f) {
        engine::GameObject& o = e.CreateObject(std::move(name));
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::Rigidbody2D>();
        o.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        return o;
    }
    engine::GameObject& Box(std::string name, engine::Vec2 at, engine::Vec2 size, float angleDeg = 0.0f) {
        engine::GameObject& o = e.CreateObject(std::move(name));
        o.GetTransform().SetPositionAndRotation(at, engine::Quat::Euler(0, 0, angleDeg));
        o.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return o;
    }
    engine::GameObject& Edge(std::string name, std::vector<engine::Vec2> points) {
        engine::GameObject& o = e.CreateObject(std::move(name));
        o.AddComponent<engine::EdgeCollider2D>().SetPoints(points);
        return o;
    }
    ContactLog& Log(engine::GameObject& o) {
        auto& log = o.AddComponent<ContactLog>();
        log.journal = &journal;
        log.step = &step;
        return log;
    }
    // The entries of the journal with this hook (and receiver, if given).
    std::vector<Contact> Only(const std::string& hook, const std::string& self = {}) const {
        std::vector<Contact> out;
        for (const Contact& c : journal)
            if (c.hook == hook && (self.empty() || c.self == self)) out.push_back(c);
        return out;
    }
    void RunSeconds(float seconds) { e.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::vector<Contact> journal;  // outlives the engine, whose teardown may still write
    int step = 0;
    engine::Engine e;
    engine::Physics2D& physics;
    ContactLog* clock = nullptr;
};

}  // namespace physicstest
