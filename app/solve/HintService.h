#pragma once
// The program's hint search: the solver on a second engine, on a thread of its
// own, for a level without a recorded solution. A request starts a search of
// kSeconds that ends early at a perfect solution; the answer is the strokes of
// the best solution of one star or more (its pulls and presses left out, since
// the ghost shows the first stroke), or nothing. The game's frame only ever reads
// the state, under a lock held for a copy, so a search never holds a frame up.

#include "app/solve/Search.h"
#include "game/ui/HintSearch.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace app::solve {

class HintService final : public VornGames::HintSearch {
public:
    static constexpr double kSeconds = 3.0;

    // `levelFile` is the scene file the game was started on, if any: the level of
    // that file's name is searched from it; any other from the build.
    explicit HintService(std::filesystem::path assetsFolder, std::filesystem::path levelFile = {},
                         double seconds = kSeconds);
    ~HintService() override;  // ends a search under way (after the try it is on) and waits for it
    HintService(const HintService&) = delete;
    HintService& operator=(const HintService&) = delete;

    void Request(const VornGames::HintLevel& level) override;
    [[nodiscard]] State StateOf(const VornGames::HintLevel& level) const override;
    [[nodiscard]] engine::TouchTimeline Hint(const VornGames::HintLevel& level) const override;

private:
    struct Answer {
        VornGames::HintLevel level;
        State state = State::None;
        engine::TouchTimeline hint;
    };

    void Work();
    // The search for one level; the answer it comes to.
    [[nodiscard]] Answer SearchFor(const VornGames::HintLevel& level);

    std::filesystem::path assets_;
    std::filesystem::path levelFile_;
    double seconds_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<VornGames::HintLevel> pending_;  // asked for, not yet started
    Answer current_;                               // being searched, or the last answer
    SearchProgress progress_;                      // of the search under way; cancel ends it
    bool quit_ = false;
    std::thread worker_;  // last: it starts once everything above is made
};

}  // namespace app::solve
