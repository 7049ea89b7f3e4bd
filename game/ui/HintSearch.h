#pragma once
// Where the hint button finds a hint for a level that has no recorded solution
// (one from the editor or imported): a search the program runs beside the game,
// on an engine and a thread of its own, so a press never holds up a frame. The
// button asks once and then looks once a frame; nothing here waits.

#include "engine/core/Subsystem.h"
#include "engine/input/TouchTimeline.h"

#include <string>

namespace VornGames {

// A level as the hint search knows it: its build index (-1 for a level from a
// file) and its scene name.
struct HintLevel {
    int buildIndex = -1;
    std::string sceneName;
    bool operator==(const HintLevel&) const = default;
};

class HintSearch : public engine::Subsystem {
public:
    enum class State {
        None,          // nothing asked for this level
        Searching,
        Found,         // a solution of one star or more
        NothingFound,  // the time ran out without one, or the level cannot be searched
    };

    // Starts a search for `level`, ending one for another level; asking again
    // for the level being searched, or already answered, changes nothing.
    virtual void Request(const HintLevel& level) = 0;
    [[nodiscard]] virtual State StateOf(const HintLevel& level) const = 0;
    // The touches of the solution found for `level` (empty unless Found).
    [[nodiscard]] virtual engine::TouchTimeline Hint(const HintLevel& level) const = 0;
};

}  // namespace VornGames
