/*
 * Steps the engine frame by frame until the frame limit, a quit request or the settle watch ends
 * the loop, then reads the outcome from the engine as it stands.
 */
#include "app/HeadlessRun.h"

#include "game/GameSetup.h"
#include "app/LevelProbe.h"
#include "app/SettleWatch.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// An explicit count replaces the kMaxFrames cap, even when it is larger. With a count of 0 the
// limit is reached at once and no frame runs.
bool ReachedLimit(const HeadlessStop& stop, std::int64_t frames) {
    if (stop.frames) return frames >= *stop.frames;
    return frames >= SettleWatch::kMaxFrames;
}

}  // namespace

RunSummary RunHeadless(engine::Engine& engine, const HeadlessStop& stop,
                       const std::function<void(std::int64_t)>& afterFrame) {
    SettleWatch watch;
    LevelProbe probe;
    std::int64_t frames = 0;
    while (!ReachedLimit(stop, frames) && !engine.QuitRequested()) {
        engine.RunFrame();
        ++frames;
        if (afterFrame) afterFrame(frames);
        if (!stop.untilSettled) continue;
        watch.Observe(engine.GetTime().deltaTime, probe.BallsAtRest(engine) && !VornGames::TimelinePlaying(engine));
        if (watch.Settled()) break;
    }
    return Summarize(engine, frames);
}

RunSummary Summarize(engine::Engine& engine, std::int64_t frames) {
    RunSummary summary;
    summary.scene = engine.GetActiveScene().GetName();
    summary.frames = frames;
    LevelProbe().ReadOutcome(engine, summary);
    return summary;
}

}  // namespace app
