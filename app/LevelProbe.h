#pragma once
// The one place where the command line reads the game's state: the numbers of the
// run summary and whether the balls have come to rest. The game's components own
// these facts; the probe reads them at most once a frame and changes nothing.

#include "app/RunSummary.h"

#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace VornGames {
class Ball2D;
class BallCollector;
}  // namespace VornGames

namespace app {

class LevelProbe {
public:
    static constexpr float kRestSpeed = 0.05f;  // units per second

    // Fills collected, total, stars and restartRolled from the level being played;
    // leaves them at zero when the active scene is not a level.
    void ReadOutcome(engine::Engine& engine, RunSummary& summary) const;
    // Fills lines, ink and inkBudget from the level's line manager and input reader.
    static void ReadInk(engine::Engine& engine, RunSummary& summary);

    // True when every ball of the game is collected (counted by a cup), gone or
    // slower than kRestSpeed (and so in a scene without balls).
    [[nodiscard]] bool BallsAtRest(engine::Engine& engine);

private:
    std::vector<VornGames::Ball2D*> balls_;  // reused every frame
    std::vector<VornGames::BallCollector*> cups_;
};

}  // namespace app
