// Frame cost of 1000 objects with an empty per-frame hook, against a plain
// loop over the same components' virtual calls. The ratio is the engine's
// per-component overhead (state checks, fixed steps, routine and end-of-frame passes).

#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

struct Empty : engine::Component {
    int calls = 0;
    void Update() override { benchmark::DoNotOptimize(++calls); }
};

constexpr int kObjects = 1000;

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kObjects; ++i) e.CreateObject(std::to_string(i)).AddComponent<Empty>();
    e.RunFrame();  // first frame runs the Start hooks
    for (auto _ : state) e.RunFrame();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::Component*> components;
    for (int i = 0; i < kObjects; ++i) components.push_back(&e.CreateObject(std::to_string(i)).AddComponent<Empty>());
    for (auto _ : state) {
        for (engine::Component* c : components) c->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_EngineFrame);
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

BENCHMARK_MAIN();
