#pragma once
// What a finger can reach in a level, read once from the level as it stands
// after its first frame: where a stroke may go (on the drawing surface, off
// the blocked areas, the HUD bands and the pins' handles), where each pin's
// handle is and how far it slides, where the gravity button sits, and how much
// ink the level gives. Positions are logical screen pixels.

#include "app/solve/Candidate.h"

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
}

namespace app::solve {

class LevelReach {
public:
    static constexpr int kCell = 20;  // pixels; a cell is drawable when its centre and corners are

    // Reads the level active in `engine`; its first frame must have run (pins fix their travel then).
    [[nodiscard]] static LevelReach Read(engine::Engine& engine);
    // A reach made by hand (tests): every cell drawable or not.
    [[nodiscard]] static LevelReach Uniform(bool drawable, float inkPixels);

    // True when a finger at `p` draws: inside the screen, on a drawable cell.
    [[nodiscard]] bool Drawable(engine::Vec2 p) const;
    // True when the straight path from `a` to `b` draws all the way (tested every pixel).
    [[nodiscard]] bool DrawablePath(engine::Vec2 a, engine::Vec2 b) const;
    // The drawable cells, by index (row * columns + column), for sampling.
    [[nodiscard]] const std::vector<int>& DrawableCells() const { return drawableCells_; }
    [[nodiscard]] engine::Vec2 CellCentre(int index) const;

    [[nodiscard]] const TouchTargets& Targets() const { return targets_; }
    // Where the balls start and where the cups open, as a player sees them: a
    // stroke from under the balls towards a cup is where a player starts.
    [[nodiscard]] const std::vector<engine::Vec2>& Balls() const { return balls_; }
    [[nodiscard]] const std::vector<engine::Vec2>& Cups() const { return cups_; }
    // What sends a ball on wherever it comes from (a bouncer's pad, a portal's
    // mouth): a player who sees no way down to a cup aims a stroke at one.
    [[nodiscard]] const std::vector<engine::Vec2>& Relays() const { return relays_; }
    [[nodiscard]] bool HasGravityButton() const { return hasGravity_; }
    // The level's ink budget in screen pixels of stroke.
    [[nodiscard]] float InkPixels() const { return inkPixels_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> drawable_;  // per cell
    std::vector<int> drawableCells_;
    TouchTargets targets_;
    std::vector<engine::Vec2> balls_;
    std::vector<engine::Vec2> cups_;
    std::vector<engine::Vec2> relays_;
    bool hasGravity_ = false;
    float inkPixels_ = 0.0f;
};

}  // namespace app::solve
