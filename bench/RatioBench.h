#pragma once
// The shape of a benchmark that measures ours against a bare baseline in one
// run: each iteration builds both (untimed), times ours in turns of a few units
// (Run(continuous, units), noting the engine's continuous-collision setting)
// each followed by the bare side running the same steps (Run(continuous)), and
// reports the time per unit of each and their ratio.

#include "bench/BareBox2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace bench {

// The least time a comparison runs: `seconds`, or a moment when
// BRIMFUL_BENCH_QUICK is set (a test that only reads what each side ran).
inline double MinTime(double seconds) { return std::getenv("BRIMFUL_BENCH_QUICK") ? 1e-3 : seconds; }

template <class T, class... Args>
double TimeRun(T& world, benchbox2d::ContinuousAsEngine& continuous, Args... args) {
    const auto start = std::chrono::steady_clock::now();
    world.Run(continuous, args...);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `units` per Run() (steps, frames); the counters are "<ours>_ms_per_<unit>",
// "<bare>_ms_per_<unit>", "ratio" (ours / bare), "goal" (the most the ratio
// should be) and the continuous-collision counters of ContinuousAsEngine.
template <class Ours, class Bare>
void MeasureAgainst(benchmark::State& state, int units, const std::string& ours, const std::string& bare,
                    const std::string& unit, double goal) {
    benchbox2d::ContinuousAsEngine continuous;
    double oursSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<Ours>();
        auto b = std::make_unique<Bare>();
        continuous.Begin(a->Physics());
        state.ResumeTiming();
        // Ten units of ours, then bare catching up with the steps they took, in
        // turn: a busy moment of a shared machine falls on both sides alike.
        double o = 0.0, r = 0.0;
        for (int done = 0; done < units; done += 10) {
            o += TimeRun(*a, continuous, std::min(10, units - done));
            r += TimeRun(*b, continuous);
        }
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
    state.counters["goal"] = goal;
    continuous.Report(state);
}

}  // namespace bench
