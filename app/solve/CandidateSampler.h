#pragma once
// Makes candidates a player could make on one level: fresh random ones, and
// small changes of good ones (a point moved, a pull later, a finger faster).
// Every stroke point and every finger position between them stays where a
// finger draws (LevelReach); strokes keep to the level's ink. The same seed
// makes the same candidates.

#include "app/solve/Candidate.h"
#include "app/solve/LevelReach.h"

#include "engine/core/Random.h"

#include <cstdint>

namespace app::solve {

class CandidateSampler {
public:
    static constexpr float kMinSpeed = 3.0f;   // pixels a frame: 180 px/s, a careful finger
    static constexpr float kMaxSpeed = 36.0f;  // 2160 px/s, a quick flick that still draws
    static constexpr int kMaxStrokes = 3;
    static constexpr int kMaxPoints = 6;
    static constexpr float kAimedShare = 0.4f;  // of fresh strokes, aimed from the balls towards a cup

    CandidateSampler(const LevelReach& reach, std::uint32_t seed) : reach_(reach), random_(seed) {}

    // A fresh candidate: 1 to 3 strokes, a pull of most pins, maybe gravity presses.
    [[nodiscard]] Candidate Random();
    // `base` with one or two small changes; still a valid candidate.
    [[nodiscard]] Candidate Mutate(const Candidate& base);

    [[nodiscard]] engine::Random& Rng() { return random_; }

private:
    [[nodiscard]] Action RandomStroke(float inkPixels);
    // A ramp as a player aims one: from under some balls towards a cup; false when none fits.
    [[nodiscard]] bool AimedStroke(float inkPixels, int count, std::vector<engine::Vec2>& points);
    [[nodiscard]] Action RandomPull(int pin);
    [[nodiscard]] Action RandomPress();
    [[nodiscard]] int RandomGap(bool first);
    [[nodiscard]] bool StrokeFits(const std::vector<engine::Vec2>& points) const;
    [[nodiscard]] float Gauss(float sigma);
    void MutateOnce(Candidate& c);
    void MutateStroke(Action& stroke);

    const LevelReach& reach_;
    engine::Random random_;
};

}  // namespace app::solve
