#pragma once
// The shape of a benchmark that measures ours against a bare baseline in one
// run: each iteration builds both (untimed), times one Run() of each, and
// reports the time per unit of each and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace bench {

template <class T>
double TimeRun(T& world) {
    const auto start = std::chrono::steady_clock::now();
    world.Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `units` per Run() (steps, frames); the counters are "<ours>_ms_per_<unit>",
// "<bare>_ms_per_<unit>" and "ratio" (ours / bare).
template <class Ours, class Bare>
void MeasureAgainst(benchmark::State& state, int units, const std::string& ours, const std::string& bare,
                    const std::string& unit) {
    double oursSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<Ours>();
        auto b = std::make_unique<Bare>();
        state.ResumeTiming();
        const double o = TimeRun(*a);
        const double r = TimeRun(*b);
        oursSeconds += o;
        bareSeconds += r;
        state.SetIterationTime(o);
        state.PauseTiming();
        a.reset();
        b.reset();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters[ours + "_ms_per_" + unit] = 1000.0 * oursSeconds / n / units;
    state.counters[bare + "_ms_per_" + unit] = 1000.0 * bareSeconds / n / units;
    state.counters["ratio"] = oursSeconds / bareSeconds;
}

}  // namespace bench
