#pragma once
// What the soak remembers of each level's first round, and the judgement of
// every later one: the level must end with the same summary line, the engine
// must hold as many objects, handles, tweens, routines and hub listeners
// after the level's load as it did in the first round, and resident memory
// may not climb past the first round's peak by more than a small allowance.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace engine { class Engine; }

namespace app {

// The engine's live counts, read once a scene load has been carried out.
struct EngineCounts {
    std::size_t objects = 0;    // scene objects of the active and the persistent scene
    std::size_t templates = 0;  // objects of the template scene (loaded once, never live)
    std::size_t handles = 0;    // live slots of the handle registry, templates left out
    std::size_t components = 0; // live components
    int tweens = 0;             // live top-level tweens and sequences
    std::size_t routines = 0;   // routines not finished
    std::size_t listeners = 0;  // handlers on the game's event hub

    // Templates may still be loading in the first round; they are not compared.
    [[nodiscard]] bool operator==(const EngineCounts& o) const {
        return objects == o.objects && handles == o.handles && components == o.components && tweens == o.tweens &&
               routines == o.routines && listeners == o.listeners;
    }
    // "objects 312, templates 40, handles 1040, ..." for an error line.
    [[nodiscard]] std::string Describe() const;
};

[[nodiscard]] EngineCounts ReadCounts(engine::Engine& engine);

// Resident memory of this process in bytes (/proc/self/statm); 0 where it cannot be read.
[[nodiscard]] std::uint64_t ResidentBytes();
// Bytes the heap holds in live blocks (the allocator's own count).
[[nodiscard]] std::uint64_t LiveHeapBytes();

class SoakLedger {
public:
    // Growth of resident memory past the first round's peak that still counts as flat.
    static constexpr std::uint64_t kMemoryAllowance = 2ull << 20;
    // Growth of the heap's live bytes after a level's load past that level's
    // reading in round 2 (round 1 still fills caches and histories).
    static constexpr std::uint64_t kHeapAllowance = 256ull << 10;

    // The counts right after `level` was loaded in `round` (1-based). The first
    // round records them; a later one that differs is one line on `err`. False then.
    bool CheckCounts(int level, int round, const EngineCounts& counts, std::ostream& err);
    // The summary line `level` ended with in `round`; as above.
    bool CheckOutcome(int level, int round, const std::string& line, std::ostream& err);
    // A reading of resident memory taken during `round` while `level` was played.
    // The first round's readings set the peak; a later one above peak + allowance
    // is one line on `err`. A reading of 0 (unknown) is never judged.
    bool CheckMemory(int level, int round, std::uint64_t residentBytes, std::ostream& err);
    // The heap's live bytes right after `level` was loaded in `round`; round 2
    // sets the level's baseline, and a later reading above it by more than the
    // allowance is one line on `err`. A reading of 0 is never judged.
    bool CheckHeap(int level, int round, std::uint64_t liveBytes, std::ostream& err);

private:
    std::map<int, EngineCounts> counts_;
    std::map<int, std::string> outcomes_;
    std::uint64_t firstRoundPeak_ = 0;
    std::map<int, std::uint64_t> heapBaselines_;
};

}  // namespace app
