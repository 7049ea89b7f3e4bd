#pragma once
// Runs the routines of one engine. Timing:
//  - Start runs the body up to its first wait.
//  - Seconds and next-frame waits resume no earlier than the next frame's
//    routine step; a seconds wait adds up scaled frame time from then on and
//    compares with a tolerance of a microsecond (2 s is 120 frames of 1/60 s).
//  - End-of-frame waits resume in the end-of-frame step of the same frame.
//  - A routine ends when its host is destroyed or its object deactivated.

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAll(const Component& host);
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
    [[nodiscard]] std::size_t RunningCount() const;

    // The frame has begun: a wait that starts from here on, in any step, counts
    // from this frame (a click handler's next-frame wait resumes in the next one).
    void BeginFrame(std::int64_t frame) { frame_ = frame; }
    // Frame steps: routine step (5) and end of frame (8).
    void StepFrame(std::int64_t frame, double scaledDeltaTime);
    void StepEndOfFrame(std::int64_t frame);
    // Ends the routines of hosts that are gone or waiting for destruction.
    void EndRoutinesOfDeadHosts();
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::uint64_t parent = 0;    // a nested routine ends with its parent
        Handle<Component> host;
        Routine::Handle coroutine;
        std::int64_t waitFrame = 0;  // frame in which the current wait began
        bool waitBeganAtEndOfFrame = false;
        double elapsed = 0.0;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
        bool wokenByEnd = false;     // the routine it waits on has ended
    };

    Entry* Find(std::uint64_t id) const;
    void Advance(Entry& entry);
    void Finish(Entry& entry);
    void DestroyFrame(Entry& entry);
    bool HostCanRun(const Entry& entry) const;
    bool IsReady(Entry& entry, std::int64_t frame, double dt, bool endOfFrame);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::int64_t frame_ = 0;
    bool inEndOfFrame_ = false;
    int depth_ = 0;  // > 0 while a pass iterates entries_
};

}  // namespace engine
