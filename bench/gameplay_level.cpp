// A busy level as the game runs it: 300 water balls raining through 20 cups,
// 10 turning bars, 5 bouncers and 5 planks, with the cups' counting, the star
// judge, the stability tracker, the bars' tweens and the physics, in whole
// headless frames as `--headless` runs them (no drawing built: nothing reads
// it); against bare Box2D stepping the same bodies for the same steps, with
// the continuous-collision setting the engine ran with. Reported as game /
// Box2D (goal: at most 1.5). The same frames with their drawing built, as a
// window's would be, are reported beside it without a goal.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"
#include "bench/BareBox2D.h"
#include "bench/RatioBench.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kBalls = 300;
constexpr int kFrames = 300;  // five seconds of play
constexpr float kRadius = 0.2f;
// One loop of -360 degrees in 4 seconds is -90 degrees per second. LevelJson() passes both values
// to the tween, while BareLevel turns them into an angular velocity, so the two sides turn alike.
constexpr float kBarTurn = -360.0f;    // degrees per loop
constexpr float kBarSeconds = 4.0f;

// The angle is in degrees: the level's JSON takes it as it is, and BareLevel::Body() converts it
// to radians.
struct Place {
    float x, y, angle;
};

Place BallAt(int i) { return {-4.0f + static_cast<float>(i % 20) * 0.42f, 10.0f + static_cast<float>(i / 20) * 0.45f, 0}; }
Place CupAt(int k) { return {-3.6f + static_cast<float>(k % 5) * 1.8f, 6.0f - static_cast<float>(k / 5) * 4.0f, 0}; }
// Bars sit midway between the cups' columns and rows: two rows of four at y 4 and 0, then bars 8
// and 9 at y -4.
Place BarAt(int k) {
    if (k < 8) return {-2.7f + static_cast<float>(k % 4) * 1.8f, 4.0f - static_cast<float>(k / 4) * 4.0f, 0};
    return {k == 8 ? -0.9f : 0.9f, -4.0f, 0};
}
Place BouncerAt(int k) { return {-3.6f + static_cast<float>(k) * 1.8f, -8.2f, k % 2 == 0 ? 20.0f : -20.0f}; }
// Planks 1.6 wide at a spacing of 1.8 leave gaps of 0.2, too narrow for a ball 0.4 across.
Place PlankAt(int k) { return {-3.6f + static_cast<float>(k) * 1.8f, -9.4f, 0}; }

// The cup's own shapes (assets/templates/Cup.json), relative to the cup.
struct CupPart {
    float x, y, angle, w, h;
    bool sensor;
};
// Only BareLevel reads this table; the game side loads the template itself, so a change to the
// cup's shapes there has to be repeated here.
constexpr CupPart kCupParts[] = {
    {0.0f, -0.1f, 0.0f, 1.1f, 0.8f, true},  {-0.62f, 0.0f, -7.0f, 0.16f, 1.2f, false},
    {0.62f, 0.0f, 7.0f, 0.16f, 1.2f, false}, {0.0f, -0.55f, 0.0f, 1.1f, 0.12f, false},
};

// Both sides take their positions from the same functions, but the sizes are written out here and
// again in BareLevel, so change them together.
std::string LevelJson() {
    std::string objects = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "Judge", "components": [{"type": "LevelCompletionSuccessManager", "firstStarPercentage": 30,
          "secondStarPercentage": 60, "thirdStarPercentage": 90}]},
        {"name": "Tracker", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [10, 40]},
          {"type": "BallManager", "waitTimeToTriggerRestartButton": 2, "liquidTypes": ["Water"],
           "minMagnitudeToBeStable": 0.05, "percentageOfTotalBalls": 50}]},
        {"name": "Floor", "position": [0, -10.2], "components": [{"type": "BoxCollider2D", "size": [12, 0.4]}]})";
    // Each appended object brings its own leading comma, which is why the text above must already
    // hold an object and end without one. Doubled braces are fmt's escape for a literal brace.
    for (int k = 0; k < 20; ++k) {
        const Place p = CupAt(k);
        objects += fmt::format(R"(, {{"template": "Cup", "position": [{}, {}]}})", p.x, p.y);
    }
    for (int k = 0; k < 10; ++k) {
        const Place p = BarAt(k);
        objects += fmt::format(R"(, {{"name": "Bar", "position": [{}, {}], "components": [
            {{"type": "Rigidbody2D", "bodyType": "Kinematic"}}, {{"type": "BoxCollider2D", "size": [1.2, 0.16]}},
            {{"type": "RotatingObstacle", "endValue": [0, 0, {}], "duration": {}, "loopType": "Incremental", "ease": "Linear"}}]}})",
                               p.x, p.y, kBarTurn, kBarSeconds);
    }
    for (int k = 0; k < 5; ++k) {
        const Place b = BouncerAt(k);
        const Place w = PlankAt(k);
        objects += fmt::format(R"(, {{"name": "Bouncer", "position": [{}, {}], "rotation": {}, "components": [
            {{"type": "BoxCollider2D", "size": [1.0, 0.2]}}, {{"type": "Bouncer", "forceMagnitude": 2}}]}},
            {{"name": "Plank", "position": [{}, {}], "components": [{{"type": "BoxCollider2D", "size": [1.6, 0.24]}}, {{"type": "Wood2D"}}]}})",
                               b.x, b.y, b.angle, w.x, w.y);
    }
    for (int i = 0; i < kBalls; ++i) {
        const Place p = BallAt(i);
        objects += fmt::format(R"(, {{"template": "WaterBall", "position": [{}, {}]}})", p.x, p.y);
    }
    return R"({"name": "bench_level", "objects": [)" + objects + "]}";
}

// The choice of drawing is a template parameter because MeasureAgainst() creates each side with no
// constructor arguments.
template <bool Drawn>
struct GameLevel {
    std::unique_ptr<engine::Engine> e;

    GameLevel() {
        // The process id keeps two benchmark processes running at once from overwriting each
        // other's level.
        const auto file = std::filesystem::temp_directory_path() / fmt::format("brimful-bench-level-{}.json", ::getpid());
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the loader opens the file.
        std::ofstream(file) << LevelJson();
        engine::EngineConfig config;
        config.assetsFolder = BRIMFUL_ASSETS_DIR;
        e = VornGames::CreateEngine(config);
        // As `--headless` plays a level, nothing reads a frame's drawing.
        e->GetSubsystem<engine::Renderer>()->SetFramesWanted(Drawn);
        auto& loader = *e->GetSubsystem<engine::data::DataLoader>();
        if (!e->LoadSceneNow(loader.SceneFileOutside(file))) std::abort();
        std::filesystem::remove(file);
        // Running it in the constructor keeps this costlier frame out of the timed part; its steps
        // are not passed to NoteEngine().
        e->RunFrame();  // first-frame hooks, tweens built
    }
    [[nodiscard]] engine::Physics2D& Physics() { return engine::Physics2D::Of(*e); }
    // Notes the physics after each frame, not once per call, so the record follows the engine
    // through the turn.
    void Run(benchbox2d::ContinuousAsEngine& continuous, int frames) {
        for (int f = 0; f < frames; ++f) {
            e->RunFrame();
            continuous.NoteEngine(Physics());
        }
    }
};

// The baseline has the level's bodies and shapes but no game logic: cups count nothing and
// bouncers are plain boxes.
struct BareLevel {
    b2World world{b2Vec2(0.0f, -9.81f)};

    static constexpr float kDeg = 3.14159265f / 180.0f;

    // SetAsBox() takes half extents, so a 1.2 by 0.16 bar passes 0.6 and 0.08. The shape may live
    // on the stack because CreateFixture() clones it. Density stays at 0, which suits the static
    // and kinematic bodies built here.
    void Box(b2Body* body, float x, float y, float angle, float w, float h, bool sensor) {
        b2PolygonShape box;
        box.SetAsBox(w * 0.5f, h * 0.5f, b2Vec2(x, y), angle * kDeg);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = sensor;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    b2Body* Body(b2BodyType type, Place p) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(p.x, p.y);
        def.angle = p.angle * kDeg;
        return world.CreateBody(&def);
    }

    BareLevel() {
        Box(Body(b2_staticBody, {0, -10.2f, 0}), 0, 0, 0, 12, 0.4f, false);
        Box(Body(b2_staticBody, {0, 0, 0}), 0, 0, 0, 10, 40, true);  // the tracking zone
        for (int k = 0; k < 20; ++k) {
            b2Body* cup = Body(b2_staticBody, CupAt(k));
            for (const CupPart& part : kCupParts) Box(cup, part.x, part.y, part.angle, part.w, part.h, part.sensor);
        }
        for (int k = 0; k < 10; ++k) {
            b2Body* bar = Body(b2_kinematicBody, BarAt(k));
            Box(bar, 0, 0, 0, 1.2f, 0.16f, false);
            // Stands in for the game's linear tween: -360 degrees over 4 seconds is about -1.571
            // radians per second. A kinematic body keeps this velocity whatever hits it.
            bar->SetAngularVelocity(kBarTurn * kDeg / kBarSeconds);
        }
        for (int k = 0; k < 5; ++k) {
            Box(Body(b2_staticBody, BouncerAt(k)), 0, 0, 0, 1.0f, 0.2f, false);
            Box(Body(b2_staticBody, PlankAt(k)), 0, 0, 0, 1.6f, 0.24f, false);
        }
        for (int i = 0; i < kBalls; ++i) benchbox2d::AddBall(world, BallAt(i).x, BallAt(i).y, kRadius);
    }
    // Takes no frame count, since frames and physics steps need not match one to one. It must run
    // after the game's turn with the same `continuous`, or there is nothing pending to repeat.
    void Run(benchbox2d::ContinuousAsEngine& continuous) {
        while (continuous.Pending() > 0) continuous.Step(world);  // the steps the engine just ran
    }
};

void BM_GameLevelVsBareBox2D(benchmark::State& state) {
    bench::MeasureAgainst<GameLevel<false>, BareLevel>(state, kFrames, "game", "box2d", "frame", 1.5);
}
// Manual time means the benchmark's own time column, and the minimum time, count only the game's
// seconds that MeasureAgainst() reports; the bare side appears in the counters.
BENCHMARK(BM_GameLevelVsBareBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(bench::MinTime(2.0));

void BM_GameLevelDrawnVsBareBox2D(benchmark::State& state) {
    // The 0.0 only fills the parameter: MeasureAgainst() always writes a "goal" counter, so it has
    // to be erased after the call.
    bench::MeasureAgainst<GameLevel<true>, BareLevel>(state, kFrames, "game", "box2d", "frame", 0.0);
    state.counters.erase("goal");
}
BENCHMARK(BM_GameLevelDrawnVsBareBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(bench::MinTime(2.0));

}  // namespace

BENCHMARK_MAIN();
