#pragma once
// Whether a saved level's solution earns its three stars: the level file is
// played headless from its first frame with the solution's touches, exactly
// as `brimful --headless --level FILE --input SOLUTION` plays it.

#include "engine/input/TouchTimeline.h"

#include <filesystem>
#include <string>

namespace VornGames::Editor {

struct ProofResult {
    int stars = 0;
    std::string error;  // the level or the timeline could not be played
    [[nodiscard]] bool Proven() const { return stars == 3 && error.empty(); }
};

class LevelProof {
public:
    static constexpr int kMaxFrames = 60 * 120;  // two minutes of game time after the touches end

    [[nodiscard]] static ProofResult Replay(const std::filesystem::path& assets, const std::filesystem::path& levelFile,
                                            const engine::TouchTimeline& solution);
};

}  // namespace VornGames::Editor
