/*
 * Takes readings of the engine and of the process, and judges each against an earlier one kept in
 * the ledger. Counts, summary lines and heap sizes are compared level by level with the first
 * value stored for that level, while resident memory is held against one peak shared by all
 * levels. The rounds must be fed in rising order, because the early ones set what the later ones
 * are measured by. A check that fails writes one line and returns false, and the stored value
 * stays as it was.
 */
#include "app/SoakLedger.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/framework/EventManager.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include <unistd.h>

namespace app {

std::string EngineCounts::Describe() const {
    return fmt::format("objects {}, templates {}, handles {}, components {}, tweens {}, routines {}, hub listeners {}",
                       objects, templates, handles, components, tweens, routines, listeners);
}

EngineCounts ReadCounts(engine::Engine& engine) {
    EngineCounts c;
    for (const engine::Scene* scene : {&engine.GetActiveScene(), &engine.GetPersistentScene()}) {
        c.objects += scene->Objects().size();
        for (const auto& object : scene->Objects()) c.components += object->Components().size();
    }
    // Templates are loaded on first use and kept for the run: not part of a level's load.
    std::size_t templateHandles = 0;
    // A template object takes one handle for itself and one for each component, so an object with
    // 3 components adds 4.
    for (const auto& object : engine.GetTemplateScene().Objects()) templateHandles += 1 + object->Components().size();
    c.templates = engine.GetTemplateScene().Objects().size();
    // The figures are unsigned, so this relies on every handle counted for the templates being
    // live in the registry. With 1200 live and 160 of them for templates, 1040 remain.
    c.handles = engine.GetRegistry().LiveCount() - templateHandles;
    // Without a tween subsystem the count stays 0.
    if (auto* tweens = engine.GetSubsystem<engine::Tweens>()) c.tweens = tweens->ActiveCount();
    c.routines = engine.GetRoutines().RunningCount();
    c.listeners = EventManager::OnSceneStart(engine).HandlerCount() + EventManager::OnGameStart(engine).HandlerCount() +
                  EventManager::OnWin(engine).HandlerCount() + EventManager::OnLose(engine).HandlerCount() +
                  EventManager::OnSceneEnd(engine).HandlerCount();
    return c;
}

// statm's second figure is the resident set in pages.
std::uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // CheckMemory takes 0 as no reading, so a failed read never counts against a level.
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

bool SoakLedger::CheckCounts(int level, int round, const EngineCounts& counts, std::ostream& err) {
    // emplace stores the counts only when the level has no entry yet; otherwise it hands back the
    // older entry untouched, which is the one to compare with.
    const auto [it, first] = counts_.emplace(level, counts);
    // The comparison leaves templates out although Describe prints them, so the two texts in an
    // error line may differ there without that being the cause.
    if (first || it->second == counts) return true;
    err << "brimful: --soak: level " << level << " left the engine different after its load in round " << round
        << ": " << counts.Describe() << " against " << it->second.Describe() << " in round 1\n";
    return false;
}

bool SoakLedger::CheckOutcome(int level, int round, const std::string& line, std::ostream& err) {
    const auto [it, first] = outcomes_.emplace(level, line);
    // The whole text is compared, so a change in any figure of the summary line counts as a
    // different ending.
    if (first || it->second == line) return true;
    err << "brimful: --soak: level " << level << " ended differently in round " << round << ": " << line << " after "
        << it->second << '\n';
    return false;
}

std::uint64_t LiveHeapBytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = ::mallinfo2();
#else
    // Other C libraries (a browser's) have only the older call, whose counts are ints.
    const struct mallinfo info = ::mallinfo();
#endif
    // Large blocks that the allocator maps on their own are not part of the first figure, so the
    // second is added. Each is widened before the sum, which keeps the older call's ints from
    // overflowing in the addition.
    return static_cast<std::uint64_t>(info.uordblks) + static_cast<std::uint64_t>(info.hblkhd);
}

bool SoakLedger::CheckHeap(int level, int round, std::uint64_t liveBytes, std::ostream& err) {
    // Returning here in round 1 keeps that reading out of the map, so the baseline comes from a
    // later round.
    if (liveBytes == 0 || round < 2) return true;
    const auto [it, first] = heapBaselines_.emplace(level, liveBytes);
    // The baseline never moves, so slow growth over many rounds adds up until it passes the
    // allowance. From 10,000,000 bytes, readings up to 10,262,144 pass. Adding on the right also
    // avoids an unsigned subtraction when the heap has shrunk.
    if (first || liveBytes <= it->second + kHeapAllowance) return true;
    err << fmt::format("brimful: --soak: level {} in round {}: the heap holds {} bytes after the load, {} more than "
                       "in round 2\n",
                       level, round, liveBytes, liveBytes - it->second);
    return false;
}

bool SoakLedger::CheckMemory(int level, int round, std::uint64_t residentBytes, std::ostream& err) {
    if (residentBytes == 0) return true;
    if (round == 1) {
        // Levels differ in size, so the largest reading of the whole round is kept, whichever
        // level gave it.
        firstRoundPeak_ = std::max(firstRoundPeak_, residentBytes);
        return true;
    }
    // With a peak of 100 MiB, a reading of exactly 102 MiB still passes.
    if (residentBytes <= firstRoundPeak_ + kMemoryAllowance) return true;
    constexpr double kMiB = 1024.0 * 1024.0;
    err << fmt::format("brimful: --soak: level {} in round {}: resident memory {:.1f} MiB, above round 1's peak of "
                       "{:.1f} MiB by more than {:.0f} MiB\n",
                       level, round, static_cast<double>(residentBytes) / kMiB,
                       static_cast<double>(firstRoundPeak_) / kMiB, static_cast<double>(kMemoryAllowance) / kMiB);
    return false;
}

}  // namespace app
