/*
 * Gives the loaders a spread of field kinds to fill: numbers, text, an enum, vectors, colors,
 * nested structs, lists, object and component handles, and shared assets. Each Reflect function
 * ties a field name in the JSON to a member, and RegisterTestTypes ties type names to the classes,
 * so it has to run before anything is loaded. Probe also writes its object's path to two
 * process-wide logs when its hooks run, which lets tests compare the order of creation. Those logs
 * persist between tests and must be cleared by whoever compares them.
 */
#pragma once
// Small component and data-asset types the loader tests build scenes from.

#include "engine/core/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace datatest {

using engine::Handle;
using engine::GameObject;

enum class Liquid { None, Water, Lava, Acid };
// The names are matched to the enumerators by position, so both lists must keep the same order and
// length.
BRIM_ENUM_NAMES(Liquid, "None", "Water", "Lava", "Acid")

struct Threshold {
    int count = 0;
    float time = 0.0f;
    Handle<GameObject> marker;
    static void Reflect(engine::TypeBuilder<Threshold>& t) {
        t.Field("count", &Threshold::count).Field("time", &Threshold::time).Field("marker", &Threshold::marker);
    }
};

// An asset that can refer to another palette and to a template, so loading one may pull in further
// files.
class Palette : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<Palette>& t) {
        t.Field("colors", &Palette::colors).Field("fallback", &Palette::fallback).Field("prefab", &Palette::prefab);
    }
    // Counts set-ups to reveal a repeated load. The counter is not reflected, so a file cannot set
    // it.
    void OnEnable() override { ++enables; }

    std::vector<engine::Color> colors;
    std::shared_ptr<Palette> fallback;
    Handle<GameObject> prefab;
    int enables = 0;
};

// Records the order of creation hooks across a test.
inline std::vector<std::string>& AwakeLog() {
    // A static inside an inline function is one object for the whole program, so every test file
    // sees the same log.
    static std::vector<std::string> log;
    return log;
}
// Records the order of first-frame hooks across a test.
inline std::vector<std::string>& StartLog() {
    static std::vector<std::string> log;
    return log;
}

// Has no data: Probe only checks whether one exists.
class LateMarker : public engine::Component {};

class Probe : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("liquid", &Probe::liquid)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("target", &Probe::target)
            .Field("peer", &Probe::peer)
            .Field("targets", &Probe::targets)
            .Field("thresholds", &Probe::thresholds)
            .Field("palette", &Probe::palette)
            .Field("prefab", &Probe::prefab);
    }
    void Awake() override {
        AwakeLog().push_back(GetGameObject().GetPath());
        // Records whether a marker could already be found when this probe woke, which tells if
        // objects later in a scene exist before the first Awake.
        sawLateMarker = GetEngine().FindObjectOfType<LateMarker>() != nullptr;
    }
    void Start() override { StartLog().push_back(GetGameObject().GetPath()); }

    std::string label;
    // The default differs from the first enumerator, so a field left out can be told from one set
    // to "None".
    Liquid liquid = Liquid::Water;
    int count = 0;
    float speed = 0.0f;
    engine::Vec3 offset;
    engine::Color tint;
    Handle<GameObject> target;
    Handle<Probe> peer;
    std::vector<Handle<GameObject>> targets;
    std::vector<Threshold> thresholds;
    std::shared_ptr<Palette> palette;
    Handle<GameObject> prefab;
    bool sawLateMarker = false;
};

class Needy : public engine::Component {
public:
    // Required applies to the field added just before it.
    static void Reflect(engine::TypeBuilder<Needy>& t) { t.Field("target", &Needy::target).Required(); }
    Handle<GameObject> target;
};

// A transform of a derived kind, as a UI rectangle is.
class TestRect : public engine::Transform {
public:
    static void Reflect(engine::TypeBuilder<TestRect>& t) { t.Field("size", &TestRect::size); }
    engine::Vec2 size;
};

// The strings are what a file writes as a component's "type", so renaming one breaks the fixtures
// that use it.
inline void RegisterTestTypes(engine::Engine& e) {
    auto& types = e.GetTypes();
    types.RegisterComponent<Probe>("Probe");
    types.RegisterComponent<LateMarker>("LateMarker");
    types.RegisterComponent<Needy>("Needy");
    types.RegisterComponent<TestRect>("TestRect");
    types.RegisterAsset<Palette>("Palette");
}

}  // namespace datatest
