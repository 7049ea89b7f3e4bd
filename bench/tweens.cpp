// Cost of the tween step with 1000 tweens running, per frame.
#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

constexpr int kTweens = 1000;

// 1000 objects, each with an endless yoyo move, like a screen full of pulsing buttons.
void BuildRunningTweens(Engine& e, int count) {
    tween::SetCapacity(e, count, 50);
    for (int i = 0; i < count; ++i) {
        Transform& t = e.CreateObject("Box").GetTransform();
        tween::DoMove(t, {1.0f, 2.0f, 0.0f}, 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_TweenStep(benchmark::State& state) {
    Engine e;
    const int count = static_cast<int>(state.range(0));
    BuildRunningTweens(e, count);
    Tweens& tweens = Tweens::Of(e);
    for (auto _ : state) tweens.Advance(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Arg(kTweens);

void BM_FrameWithTweens(benchmark::State& state) {
    Engine e;
    BuildRunningTweens(e, kTweens);
    for (auto _ : state) e.RunFrame();
}
BENCHMARK(BM_FrameWithTweens);

void BM_FrameWithoutTweens(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < kTweens; ++i) e.CreateObject("Box");
    for (auto _ : state) e.RunFrame();
}
BENCHMARK(BM_FrameWithoutTweens);

// 1000 sequences of two tweens and a callback each, joined and looping.
void BM_SequenceStep(benchmark::State& state) {
    Engine e;
    tween::SetCapacity(e, 2 * kTweens, kTweens);
    int calls = 0;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = e.CreateObject("Box").GetTransform();
        tween::NewSequence(e)
            .Append(tween::DoScale(t, 0.5f, 0.3f))
            .Join(tween::DoMoveX(t, 2.0f, 0.3f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1, LoopType::Restart);
    }
    Tweens& tweens = Tweens::Of(e);
    for (auto _ : state) tweens.Advance(1.0 / 60.0);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_SequenceStep);

// Build 1000 short tweens and run them to the end: the pool is reused, not grown.
void BM_BuildAndFinish(benchmark::State& state) {
    Engine e;
    tween::SetCapacity(e, kTweens, 0);
    std::vector<Transform*> boxes;
    for (int i = 0; i < kTweens; ++i) boxes.push_back(&e.CreateObject("Box").GetTransform());
    Tweens& tweens = Tweens::Of(e);
    for (auto _ : state) {
        for (Transform* t : boxes) tween::DoScale(*t, 2.0f, 0.05f);
        for (int f = 0; f < 4; ++f) tweens.Advance(1.0 / 60.0);
    }
    state.counters["pool"] = static_cast<double>(tweens.PoolSize());
}
BENCHMARK(BM_BuildAndFinish);

}  // namespace

BENCHMARK_MAIN();
