#pragma once
// Where a tween stands in time: which loop it plays, how far into it, and how long
// its whole run lasts inside a sequence. Shared by the frame and the sequences.

#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tweenspans {

// Elapsed time is summed from float frame times; a microsecond of slack makes
// 6 frames of 1/60 s reach 0.1 s instead of falling a hair short.
inline constexpr double kTolerance = 1e-6;

struct LoopPoint {
    int index = 0;          // loop being played
    double fraction = 0.0;  // progress through it, before easing
    int completed = 0;      // loops finished
};

inline LoopPoint Locate(double position, double duration, int loops, bool done) {
    if (done) return {std::max(0, loops - 1), 1.0, loops};
    if (duration <= 0.0) return {0, 1.0, 0};
    const int index = static_cast<int>(std::floor((position + kTolerance) / duration));
    const double local = std::max(0.0, position - index * duration);
    return {index, std::min(1.0, local / duration), index};
}

// Inside a sequence an endless tween counts as one loop.
inline int LayoutLoops(const TweenRecord& r) { return (r.parent != kNoTweenSlot && r.loops < 0) ? 1 : r.loops; }

inline double FullSpan(const TweenRecord& r) {
    const int loops = LayoutLoops(r);
    return loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * loops;
}

inline bool PlaysBackward(const TweenRecord& r, int loopIndex) {
    return r.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
}

}  // namespace engine::tweenspans
