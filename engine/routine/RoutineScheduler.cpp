/*
 * Keeps each started coroutine in an entry and resumes it when the wait stored in its promise is
 * met. Advance runs a body to its next suspension, the frame steps decide through IsReady which
 * entries to advance, and Finish ends a routine with its nested ones and marks those waiting on
 * it. Bodies can start or stop routines while a pass walks the list, so ended entries stay in
 * place until the outermost pass is over and Compact removes them. BeginFrame, StepFrame and
 * StepEndOfFrame are meant to run in that order with the same frame number.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTolerance = 1e-6;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (!e->running) DestroyFrame(*e);
    }
    entries_.clear();
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& e : entries_) {
        if (e->id == id) return e.get();
    }
    return nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host.GetGameObject().IsActiveInHierarchy() || host.IsDestroyPending()) {
        log::Warningf("Routine not started: {} is inactive", host.Describe());
        return {};  // the Routine value destroys the coroutine frame
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = Handle<Component>(&host);
    entry->coroutine = routine.Release();
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Counted before the body runs, because StopAll returns early on a count of zero and the body
    // may call it.
    ++host.routineCount_;
    // Copied now: a body that ends inside Advance can have its entry erased. The handle returned
    // may thus name a routine that is already over.
    const std::uint64_t id = e.id;
    Advance(e);
    return RoutineHandle{id};
}

void RoutineScheduler::Advance(Entry& start) {
    // Entries may be appended (nested routines) while we run; hold ids, not references.
    std::uint64_t id = start.id;
    for (;;) {
        Entry* e = Find(id);
        if (!e || e->finished) return;
        e->running = true;
        // Clears the old wait, so a body that suspends without setting a new one is left with None
        // and resumes in the next routine step.
        e->coroutine.promise().wait = RoutineWait{};
        e->coroutine.resume();
        e = Find(id);
        e->running = false;
        // The body is suspended again, so a stop it asked for while running can now destroy its
        // frame.
        if (e->stopRequested || e->coroutine.done()) {
            Finish(*e);
            return;
        }
        RoutineWait& wait = e->coroutine.promise().wait;
        e->waitFrame = frame_;
        e->waitBeganAtEndOfFrame = inEndOfFrame_;
        e->elapsed = 0.0;
        e->wokenByEnd = false;
        if (wait.kind != WaitKind::Child) return;

        // A nested routine: start it now; when it ends at once, go straight on.
        auto child = std::make_unique<Entry>();
        child->id = nextId_++;
        child->parent = id;
        child->host = e->host;
        child->coroutine = Routine::Handle::from_address(wait.child);
        // Replacing the Child wait hands the nested frame to its own entry; otherwise DestroyFrame
        // on the parent would destroy that frame a second time.
        wait = RoutineWait(WaitKind::Routine);
        wait.routine = child->id;
        if (Component* host = e->host.Get()) ++host->routineCount_;
        const std::uint64_t childId = child->id;
        entries_.push_back(std::move(child));
        Advance(*entries_.back());
        Entry* c = Find(childId);
        if (c && !c->finished) return;  // parent waits; Finish wakes it
        // The nested body may have stopped its parent, so the parent is looked up afresh.
        e = Find(id);
        if (!e || e->finished) return;
        // child done already: resume the parent right away
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    if (entry.running) {
        entry.stopRequested = true;  // the body stopped itself; ended when it suspends
        return;
    }
    // Set before the recursion below, so a second call for this entry returns at once.
    entry.finished = true;
    DestroyFrame(entry);
    if (Component* host = entry.host.Get()) --host->routineCount_;
    const std::uint64_t id = entry.id;
    // Nested routines end with their parent; routines waiting on this one wake.
    ++depth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& other = *entries_[i];
        if (other.finished) continue;
        if (other.parent == id) {
            Finish(other);
        } else if (other.coroutine && other.coroutine.promise().wait.kind == WaitKind::Routine &&
                   other.coroutine.promise().wait.routine == id) {
            // Only marks the waiter; it resumes when a later IsReady check sees the flag.
            other.wokenByEnd = true;
        }
    }
    --depth_;
    Compact();
}

void RoutineScheduler::DestroyFrame(Entry& entry) {
    if (!entry.coroutine) return;
    // A body stopped before the scheduler took its nested routine still owns that frame.
    const RoutineWait& wait = entry.coroutine.promise().wait;
    // The parent's awaiter holds a bare handle, so destroying the parent alone would leave the
    // nested frame alive.
    if (wait.kind == WaitKind::Child && wait.child) Routine::Handle::from_address(wait.child).destroy();
    entry.coroutine.destroy();
    entry.coroutine = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    // Ids start at 1 and are not reused, so an empty or outdated handle finds nothing to stop.
    if (Entry* e = Find(routine.id)) Finish(*e);
}

void RoutineScheduler::StopAll(const Component& host) {
    if (host.routineCount_ == 0) return;
    // Holds Compact back, so the indices stay valid while Finish ends entries.
    ++depth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.finished && e.host.Id() == host.Id()) Finish(e);
    }
    --depth_;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    const Entry* e = Find(routine.id);
    return e && !e->finished;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

bool RoutineScheduler::HostCanRun(const Entry& entry) const {
    Component* host = entry.host.Get();
    return host && !host->IsDestroyPending() && host->GetGameObject().IsActiveInHierarchy();
}

// Not a pure test: a seconds wait adds `dt` on each call, so it must be asked once per frame.
bool RoutineScheduler::IsReady(Entry& e, std::int64_t frame, double dt, bool endOfFrame) {
    const RoutineWait& wait = e.coroutine.promise().wait;
    switch (wait.kind) {
        case WaitKind::EndOfFrame:
            // A wait begun in frame 7's routine step resumes at the end of frame 7; one begun at
            // the end of frame 7 waits for the end of frame 8.
            return endOfFrame && !(e.waitBeganAtEndOfFrame && e.waitFrame == frame);
        case WaitKind::Routine:
            if (e.wokenByEnd) return true;
            return Find(wait.routine) == nullptr || Find(wait.routine)->finished;
        case WaitKind::Seconds:
            if (endOfFrame || frame <= e.waitFrame) return false;
            e.elapsed += dt;
            // A 0.5 s wait begun in frame 10 with steps of 0.25 s reaches 0.25 in frame 11 and
            // resumes in frame 12. The tolerance absorbs rounding in the sum.
            return e.elapsed + kTolerance >= wait.seconds;
        case WaitKind::NextFrame:
            return !endOfFrame && frame > e.waitFrame;
        case WaitKind::Until:
            return !endOfFrame && frame > e.waitFrame && (!wait.until || wait.until());
        case WaitKind::None:
        case WaitKind::Child:
            return !endOfFrame;
    }
    return false;
}

void RoutineScheduler::StepFrame(std::int64_t frame, double scaledDeltaTime) {
    frame_ = frame;
    inEndOfFrame_ = false;
    ++depth_;
    const std::size_t count = entries_.size();  // routines started in this pass already ran
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.running) continue;
        // Skipped before IsReady, so a seconds wait gains no time while its host is inactive.
        if (!HostCanRun(e)) continue;
        if (IsReady(e, frame, scaledDeltaTime, false)) Advance(e);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::StepEndOfFrame(std::int64_t frame) {
    frame_ = frame;
    inEndOfFrame_ = true;
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.running) continue;
        if (!HostCanRun(e)) continue;
        const WaitKind kind = e.coroutine.promise().wait.kind;
        // Routine waits are checked here too: a parent sits before its nested routine in the list,
        // so when that one ends in the routine step, the parent has been passed already and
        // resumes now, in the same frame.
        if ((kind == WaitKind::EndOfFrame || kind == WaitKind::Routine) && IsReady(e, frame, 0.0, true)) Advance(e);
    }
    --depth_;
    inEndOfFrame_ = false;
    Compact();
}

void RoutineScheduler::EndRoutinesOfDeadHosts() {
    ++depth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished) continue;
        Component* host = e.host.Get();
        // An inactive host is left alone here; only a missing or doomed one ends its routines.
        if (!host || host->IsDestroyPending()) Finish(e);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    // A running entry must stay, since Advance looks it up again after the body returns.
    std::erase_if(entries_, [](const auto& e) { return e->finished && !e->running && !e->coroutine; });
}

}  // namespace engine
