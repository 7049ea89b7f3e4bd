// Cost of drawing a busy level: 300 balls, 50 drawn lines and one label. The
// frame benchmarks build the draw list through the engine's render step: with
// the balls at rest (their kept tessellations copied), with every ball moved
// a little each frame (all tessellated again), and headless with nobody
// reading the frames (nothing built). The screenshot benchmarks replay the
// list through SDL's software renderer at the full 1080 x 2340, as
// --screenshot does, on a fresh surface and renderer each time and on kept ones.

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kBalls = 300;
constexpr int kLines = 50;
constexpr int kPointsPerLine = 20;

// Builds the whole scene in its constructor, so each benchmark starts from the same drawn state.
// The engine is declared before the reference because members are initialised in declaration order
// and the reference comes from AddSubsystem on that engine; swapping the two would use an engine
// that is not yet constructed.
struct Level {
    engine::Engine e;
    engine::Renderer& renderer;

    Level() : renderer(e.AddSubsystem<engine::Renderer>()) {
        engine::GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cam.AddComponent<engine::Camera>();
        AddBalls();
        AddLines();
        auto& label = e.CreateObject("Label").AddComponent<engine::TextLabel>();
        label.SetText("Level <color=#ffcc00>12</color> <b>3</b>");
        label.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        e.RunFrames(3);  // warm the buffers and set the label's image
    }

    void AddBalls() {
        for (int i = 0; i < kBalls; ++i) {
            engine::GameObject& ball = e.CreateObject("Ball");
            // The remainder picks the column and the integer division the row, giving 10 rows of
            // 30 balls. Ball 0 sits at (-4.4, -9.0); ball 299 has column 29 and row 9, so it sits
            // at (4.3, -3.6).
            ball.GetTransform().SetPosition({-4.4f + 0.3f * static_cast<float>(i % 30), -9.0f + 0.6f * static_cast<float>(i / 30), 0.0f});
            auto& sprite = ball.AddComponent<engine::SpriteRenderer>();
            sprite.SetShape(engine::SpriteShape::Circle);
            sprite.SetSize({0.4f, 0.4f});
            sprite.SetColor({0.2f, 0.5f, 1.0f, 1.0f});
        }
    }

    void AddLines() {
        std::vector<engine::Vec3> points;
        for (int l = 0; l < kLines; ++l) {
            points.clear();
            const float y = -9.5f + 0.38f * static_cast<float>(l);
            // The height steps through 0, 0.05 and 0.10 and starts over, so the line keeps bending
            // instead of being straight. Its 20 points run from x = -4.5 to -1.65.
            for (int p = 0; p < kPointsPerLine; ++p)
                points.push_back({-4.5f + 0.15f * static_cast<float>(p), y + 0.05f * static_cast<float>(p % 3), 0.0f});
            auto& line = e.CreateObject("Line").AddComponent<engine::LineRenderer>();
            line.SetPositions(points);
            line.SetWidth(0.1f);
            line.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
};

void BM_RenderFrameHeadless(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.e.RunFrame();
        benchmark::DoNotOptimize(level.renderer.LastFrame().Vertices().data());
    }
    // Read once after the loop, so it describes the last frame and adds nothing to the measured
    // time.
    state.counters["vertices"] = static_cast<double>(level.renderer.LastFrame().Vertices().size());
}

// No frame runs inside the loop: the draw list left by the constructor's last frame is replayed
// unchanged, so only the software drawing is timed. The surface goes out of scope on each pass, so
// releasing it is timed too.
void BM_SoftwareRenderOfTheFrame(benchmark::State& state) {
    Level level;
    std::string error;
    for (auto _ : state) {
        engine::SurfacePtr surface =
            engine::RenderToSurface(level.renderer.LastFrame(), level.renderer.GetImages(), level.renderer.LastBackground(), error);
        benchmark::DoNotOptimize(surface.get());
    }
}

void BM_RenderFrameBallsMoving(benchmark::State& state) {
    Level level;
    std::vector<engine::Transform*> balls;
    // The transforms are collected before the loop to keep the object search out of the
    // measurement.
    for (engine::SpriteRenderer* sprite : level.e.FindObjectsOfType<engine::SpriteRenderer>()) balls.push_back(&sprite->GetTransform());
    float nudge = 0.001f;
    for (auto _ : state) {
        // Flipping the sign moves the balls by -0.001 on the first pass and +0.001 on the second,
        // so they change every frame yet stay near their places however many iterations run.
        nudge = -nudge;
        for (engine::Transform* t : balls) t->Translate({nudge, 0.0f, 0.0f});
        level.e.RunFrame();
        benchmark::DoNotOptimize(level.renderer.LastFrame().Vertices().data());
    }
}

void BM_RenderFrameHeadlessUnread(benchmark::State& state) {
    Level level;
    level.renderer.SetFramesWanted(false);
    for (auto _ : state) level.e.RunFrame();
}

void BM_SoftwareRenderKept(benchmark::State& state) {
    Level level;
    engine::SoftwareFrame frame;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(frame.Render(level.renderer.LastFrame(), level.renderer.GetImages(), level.renderer.LastBackground(), error));
}

// With nothing in the list, what remains is the fixed cost of a fresh target and its background.
// Compare it with BM_SoftwareRenderOfTheFrame to see what the level's content adds.
void BM_SoftwareRenderEmptyFresh(benchmark::State& state) {
    engine::DrawList empty;
    engine::ImageStore images;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(engine::RenderToSurface(empty, images, engine::Color::Black(), error).get());
}

void BM_SoftwareRenderEmptyKept(benchmark::State& state) {
    engine::DrawList empty;
    engine::ImageStore images;
    engine::SoftwareFrame frame;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(frame.Render(empty, images, engine::Color::Black(), error));
}

BENCHMARK(BM_RenderFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFrameBallsMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFrameHeadlessUnread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftwareRenderOfTheFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderEmptyFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRenderEmptyKept)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
