/*
 * Gives the loader targets a small set of types to name in their input files, and one shared
 * counter of component hooks. A target zeroes the counter, creates an engine, registers the types
 * and loads its input. It then checks that the count is still zero, which shows that no fuzz
 * component has run a hook. Assets stay out of that count.
 */
#pragma once
// Component and data-asset types for the loader fuzz targets: between them
// every kind of field a file can set, and hooks that count, so a target can
// tell whether anything of a rejected file came to life.

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fuzzing {

enum class Liquid { None, Water, Lava, Acid };
// Liquid gets names for its values; Unnamed below gets none, so the loader meets both sorts of
// enum.
BRIM_ENUM_NAMES(Liquid, "None", "Water", "Lava", "Acid")
enum class Unnamed : std::uint8_t { A, B };

// Hooks run since the last Reset, by any fuzz component.
struct Hooks {
    // Static, so it outlives each engine: hooks run while one engine is torn down would be charged
    // to the next input if the target did not zero it first.
    static inline int count = 0;
};

class Swatch : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<Swatch>& t) {
        t.Field("main", &Swatch::main).Field("colors", &Swatch::colors).Field("title", &Swatch::title)
            .Field("next", &Swatch::next).Field("weights", &Swatch::weights).Field("liquid", &Swatch::liquid)
            .Field("model", &Swatch::model);
    }
    // Sets a flag rather than adding to Hooks, so enabling an asset does not upset a target that
    // expects a count of zero.
    void OnEnable() override { enabled = true; }

    engine::Color main;
    std::vector<engine::Color> colors;
    std::string title;
    std::shared_ptr<Swatch> next;
    std::vector<double> weights;
    Liquid liquid = Liquid::None;
    engine::Handle<engine::GameObject> model;  // templates only: assets hold no scene objects
    // Left out of Reflect, so it is not among the fields a file can set.
    bool enabled = false;
};

// A plain struct, neither component nor asset, that is reached through the fields of Everything,
// both alone and in a list. Only count is marked required.
struct Threshold {
    static void Reflect(engine::TypeBuilder<Threshold>& t) {
        t.Field("count", &Threshold::count).Required().Field("at", &Threshold::at).Field("marker", &Threshold::marker);
    }
    int count = 0;
    float at = 0.0f;
    engine::Handle<engine::GameObject> marker;
};

// Base of the counting components, also registered by itself with no fields of its own. A derived
// class that overrides one of these hooks must call the base version, or the count misses it.
class Counted : public engine::Component {
public:
    void Awake() override { ++Hooks::count; }
    void OnEnable() override { ++Hooks::count; }
    void Start() override { ++Hooks::count; }
    void OnDestroy() override { ++Hooks::count; }
};

// Carries one member for each shape of value under test: numbers of several widths, enums,
// vectors, handles, a shared asset, lists, optionals and nested structs. A new member must also be
// added to Reflect, or the files cannot reach it.
class Everything : public Counted {
public:
    static void Reflect(engine::TypeBuilder<Everything>& t) {
        t.Field("flag", &Everything::flag).Field("count", &Everything::count).Field("big", &Everything::big)
            .Field("small", &Everything::small).Field("ratio", &Everything::ratio).Field("precise", &Everything::precise)
            .Field("liquid", &Everything::liquid).Field("unnamed", &Everything::unnamed).Field("text", &Everything::text)
            .Field("flat", &Everything::flat).Field("point", &Everything::point).Field("turn", &Everything::turn)
            .Field("tint", &Everything::tint).Field("target", &Everything::target).Field("peer", &Everything::peer)
            .Field("swatch", &Everything::swatch).Field("targets", &Everything::targets)
            .Field("thresholds", &Everything::thresholds).Field("maybe", &Everything::maybe)
            .Field("maybeTarget", &Everything::maybeTarget).Field("grid", &Everything::grid)
            .Field("threshold", &Everything::threshold);
    }
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    // Holds 0 to 255, so a file's 300 is out of range here though it fits count.
    std::uint8_t small = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    Liquid liquid = Liquid::None;
    Unnamed unnamed = Unnamed::A;
    std::string text;
    engine::Vec2 flat;
    engine::Vec3 point;
    engine::Quat turn;
    engine::Color tint;
    engine::Handle<engine::GameObject> target;
    engine::Handle<Everything> peer;
    std::shared_ptr<Swatch> swatch;
    std::vector<engine::Handle<engine::GameObject>> targets;
    std::vector<Threshold> thresholds;
    // Tells a value that was not set from one set to 0, which a plain int cannot.
    std::optional<int> maybe;
    std::optional<engine::Handle<engine::GameObject>> maybeTarget;
    std::vector<std::vector<int>> grid;
    Threshold threshold;
};

// Covers a required reference beside an optional one; two of these can name each other through
// peer.
class Needy : public Counted {
public:
    static void Reflect(engine::TypeBuilder<Needy>& t) {
        t.Field("must", &Needy::must).Required().Field("peer", &Needy::peer);
    }
    engine::Handle<engine::GameObject> must;
    engine::Handle<Needy> peer;
};

// A transform of a derived kind, as a UI rectangle is.
class Box : public engine::Transform {
public:
    static void Reflect(engine::TypeBuilder<Box>& t) { t.Field("size", &Box::size); }
    engine::Vec2 size;
};

// The targets call this before they install the loaders, so the type names are known by the time a
// file is read. Threshold and the enums need no entry, as they occur only as field types.
inline void RegisterTypes(engine::Engine& engine) {
    engine::TypeRegistry& types = engine.GetTypes();
    types.RegisterComponent<Everything>("Everything");
    types.RegisterComponent<Needy>("Needy");
    types.RegisterComponent<Counted>("Counted");
    types.RegisterComponent<Box>("Box");
    types.RegisterAsset<Swatch>("Swatch");
}

}  // namespace fuzzing
