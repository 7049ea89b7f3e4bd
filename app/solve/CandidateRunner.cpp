#include "app/solve/CandidateRunner.h"

#include "app/LevelProbe.h"
#include "app/SettleWatch.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <stdexcept>
#include <vector>

namespace app::solve {
namespace {

// Stars only ever go up, so a try is decided once no further star can come:
// all three are earned, or the balls the cups can still count are too few.
class StarWatch {
public:
    static constexpr int kEvery = 6;  // frames between looks at the balls left

    void Begin(engine::Engine& engine) { judge_ = engine.FindObjectOfType<VornGames::LevelCompletionSuccessManager>(); }

    [[nodiscard]] int Stars() const {
        const auto* judge = judge_.Get();
        return judge ? judge->StarsEarned() : 0;
    }

    [[nodiscard]] bool NoStarLeft(engine::Engine& engine, std::int64_t frame) {
        const auto* judge = judge_.Get();
        if (!judge) return true;
        if (judge->StarsEarned() == 3) return true;
        if (frame % kEvery != 0) return false;
        const int bound = judge->CurrentCollectedBall() + Countable(engine);
        if (bound <= judge->CurrentCollectedBall()) return true;
        // One star per counted ball, the lowest whose amount is reached (amounts need not rise).
        const bool open1 = !judge->isFirstStarEarned && judge->BallAmountToEarnFirstStar() <= bound;
        const bool open2 = !judge->isSecondStarEarned && judge->BallAmountToEarnSecondStar() <= bound;
        const bool open3 = !judge->isThirdStarEarned && judge->BallAmountToEarnThirdStar() <= bound;
        return !(open1 || open2 || open3);
    }

    [[nodiscard]] int Collected() const {
        const auto* judge = judge_.Get();
        return judge ? judge->CurrentCollectedBall() : 0;
    }

private:
    // Announcements still possible: each living ball, once for every cup of its
    // liquid that has not counted it (a hidden ball too: it may yet be shown).
    int Countable(engine::Engine& engine) {
        engine.FindObjectsOfType(balls_, true);
        engine.FindObjectsOfType(cups_, true);
        int count = 0;
        for (const VornGames::Ball2D* ball : balls_) {
            if (ball->GetGameObject().IsDestroyPending()) continue;
            for (const VornGames::BallCollector* cup : cups_) {
                if (cup->LiquidTypeAccept() == ball->LiquidType() && !cup->HasCounted(*ball)) ++count;
            }
        }
        return count;
    }

    engine::Handle<VornGames::LevelCompletionSuccessManager> judge_;
    std::vector<VornGames::Ball2D*> balls_;
    std::vector<VornGames::BallCollector*> cups_;
};

int TotalBalls(engine::Engine& engine) {
    int total = 0;
    for (const VornGames::BallCollector* cup : engine.FindObjectsOfType<VornGames::BallCollector>()) total += cup->BallCount();
    return total;
}

}  // namespace

CandidateRunner::CandidateRunner(const LevelSource& level, const std::filesystem::path& assetsFolder) : level_(level) {
    engine::EngineConfig config;
    config.assetsFolder = assetsFolder;
    config.headless = true;
    config.seed = kGameSeed;
    engine_ = VornGames::CreateEngine(config);
    if (auto* renderer = engine_->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
    // A returning player, as the solutions replay: a chosen nickname keeps the first-run popup shut.
    engine_->GetPrefs().SetString("Nickname", "Solver");
    auto* loader = engine_->GetSubsystem<engine::data::DataLoader>();
    if (!loader) throw std::runtime_error("the engine has no data loader");
    {
        // Built aside once, so a bad level throws its own one-line error here.
        engine::data::ScratchScene scratch(*engine_, level_.Name());
        level_.Entry(*loader).build(scratch.Get());
    }
    LoadLevel();
    engine_->RunFrame();
    reach_ = LevelReach::Read(*engine_);
}

CandidateRunner::~CandidateRunner() = default;

void CandidateRunner::LoadLevel() {
    engine_->GetRandom().Seed(kGameSeed);
    // The level to open is this one (as --scene N stores it), or the level manager
    // would take the game to the stored level on the first frame.
    engine_->GetPrefs().SetInt(kScenePreference, level_.BuildIndex());
    auto* loader = engine_->GetSubsystem<engine::data::DataLoader>();
    if (!loader || !engine_->LoadSceneNow(level_.Entry(*loader), level_.BuildIndex()))
        throw std::runtime_error(level_.Name() + " does not load (the line above says why)");
}

engine::TouchTimeline CandidateRunner::TimelineOf(const Candidate& candidate) const {
    const engine::TouchTimeline built(BuildTimeline(candidate, reach_.Targets()));
    return engine::TouchTimeline::Parse(built.ToJsonText(), level_.Name() + " candidate");
}

Outcome CandidateRunner::Run(const engine::TouchTimeline& timeline) {
    LoadLevel();
    VornGames::UseTimeline(*engine_, timeline);
    StarWatch stars;
    stars.Begin(*engine_);
    SettleWatch settle;
    LevelProbe probe;
    Outcome outcome;
    outcome.end = Outcome::End::TimeUp;
    std::int64_t frames = 0;
    // The same rest rule as a --until-settled run, so a try ends with its stars.
    while (frames < SettleWatch::kMaxFrames) {
        engine_->RunFrame();
        ++frames;
        if (stars.NoStarLeft(*engine_, frames)) {
            outcome.end = Outcome::End::NoStarLeft;
            break;
        }
        settle.Observe(engine_->GetTime().deltaTime, probe.BallsAtRest(*engine_) && !VornGames::TimelinePlaying(*engine_));
        if (settle.Settled()) {
            outcome.end = Outcome::End::Settled;
            break;
        }
    }
    framesRun_ += frames;
    outcome.frames = frames;
    outcome.stars = stars.Stars();
    outcome.collected = stars.Collected();
    outcome.total = TotalBalls(*engine_);
    return outcome;
}

}  // namespace app::solve
