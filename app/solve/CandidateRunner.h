#pragma once
// Plays candidates on one level in one engine that is kept for every try: the
// level is built again from its parsed document, the game's random source
// starts from the seed a headless run uses, and the try stops as soon as its
// stars are decided. A try ends with the stars `brimful --headless --scene N
// --input FILE --until-settled` reports for the same touches (a returning
// player, as the solution replays are), usually many frames sooner.

#include "app/solve/Candidate.h"
#include "app/solve/LevelReach.h"
#include "app/solve/LevelSource.h"

#include "engine/input/TouchTimeline.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}

namespace app::solve {

struct Outcome {
    enum class End : std::uint8_t {
        Settled,     // every ball collected, gone or at rest for 1 s, as --until-settled ends
        NoStarLeft,  // every star earned, or the balls left cannot earn another
        TimeUp,      // 120 s of game time
    };
    int stars = 0;
    int collected = 0;  // balls the cups announced when the try stopped
    int total = 0;      // balls the cups count in all
    std::int64_t frames = 0;
    End end = End::TimeUp;
};

class CandidateRunner {
public:
    static constexpr std::uint32_t kGameSeed = 1;  // a headless run's default --seed

    // Builds the engine (nothing kept on disk) and reads the level's reach from its
    // first frame. Throws std::runtime_error (a LoadError naming file, object and
    // field) when the level does not load.
    CandidateRunner(const LevelSource& level, const std::filesystem::path& assetsFolder);
    ~CandidateRunner();
    CandidateRunner(const CandidateRunner&) = delete;
    CandidateRunner& operator=(const CandidateRunner&) = delete;

    [[nodiscard]] const LevelReach& Reach() const { return reach_; }
    [[nodiscard]] const LevelSource& Level() const { return level_; }

    // The touches of `candidate` as a checked timeline: written out as a file's
    // text and read back through the timeline checks, so a try plays exactly
    // what a saved file replays. Throws LoadError if the checks refuse it.
    [[nodiscard]] engine::TouchTimeline TimelineOf(const Candidate& candidate) const;

    [[nodiscard]] Outcome Run(const Candidate& candidate) { return Run(TimelineOf(candidate)); }
    [[nodiscard]] Outcome Run(const engine::TouchTimeline& timeline);

    // Frames run by every try so far.
    [[nodiscard]] std::int64_t FramesRun() const { return framesRun_; }
    [[nodiscard]] engine::Engine& GetEngine() { return *engine_; }

private:
    void LoadLevel();

    LevelSource level_;
    std::unique_ptr<engine::Engine> engine_;
    LevelReach reach_;
    std::int64_t framesRun_ = 0;
};

}  // namespace app::solve
