#include "app/solve/HintService.h"

#include "app/solve/CandidateRunner.h"
#include "app/solve/LevelSource.h"
#include "engine/core/Log.h"

#include <exception>

namespace app::solve {

HintService::HintService(std::filesystem::path assetsFolder, std::filesystem::path levelFile, double seconds)
    : assets_(std::move(assetsFolder)), levelFile_(std::move(levelFile)), seconds_(seconds), worker_([this] { Work(); }) {}

HintService::~HintService() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    progress_.cancel.store(true);
    wake_.notify_all();
    worker_.join();
}

void HintService::Request(const VornGames::HintLevel& level) {
    {
        const std::lock_guard lock(mutex_);
        if (pending_ == level) return;
        if (!pending_ && current_.level == level && current_.state != State::None) return;  // under way or answered
        pending_ = level;
        // A search for another level gives way (under the lock, so it never ends the one just asked for).
        if (current_.state == State::Searching) progress_.cancel.store(true);
    }
    wake_.notify_all();
}

HintService::State HintService::StateOf(const VornGames::HintLevel& level) const {
    const std::lock_guard lock(mutex_);
    if (pending_ == level) return State::Searching;
    return current_.level == level ? current_.state : State::None;
}

engine::TouchTimeline HintService::Hint(const VornGames::HintLevel& level) const {
    const std::lock_guard lock(mutex_);
    return current_.level == level && current_.state == State::Found ? current_.hint : engine::TouchTimeline();
}

void HintService::Work() {
    for (;;) {
        VornGames::HintLevel level;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_) return;
            level = *pending_;
            pending_.reset();
            current_ = {level, State::Searching, {}};
            progress_.cancel.store(false);
        }
        Answer answer = SearchFor(level);
        const std::lock_guard lock(mutex_);
        if (current_.level == level) current_ = std::move(answer);
    }
}

HintService::Answer HintService::SearchFor(const VornGames::HintLevel& level) {
    Answer answer{level, State::NothingFound, {}};
    try {
        // The level started from a file goes by that file's name, whatever index it was given.
        const bool fromFile = !levelFile_.empty() && levelFile_.stem().string() == level.sceneName;
        if (!fromFile && level.buildIndex < 0) return answer;
        const LevelSource source = fromFile ? LevelSource::FromFile(levelFile_) : LevelSource::FromBuild(level.buildIndex, assets_);
        CandidateRunner runner(source, assets_);
        SearchBudget budget;
        budget.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds_));
        budget.stopWhenPerfect = true;
        // The seed is the level's, so the same level always gets the same hint.
        const SearchResult result = Search(runner, JobSeed(static_cast<std::uint32_t>(level.buildIndex + 2), 0)).Run(budget, &progress_);
        if (progress_.cancel.load()) return answer;  // asked for another level meanwhile; this answer is not wanted
        if (result.best && result.best->outcome.stars >= 1) {
            // The ghost shows the first drawn stroke: a pull or a press before it is left out.
            Candidate strokes;
            for (const Action& action : result.best->candidate.actions)
                if (action.kind == ActionKind::Stroke) strokes.actions.push_back(action);
            answer.state = State::Found;
            answer.hint = runner.TimelineOf(strokes);
        }
    } catch (const std::exception& e) {
        engine::log::Infof("Hint search for {}: {}", level.sceneName, e.what());
    }
    return answer;
}

}  // namespace app::solve
