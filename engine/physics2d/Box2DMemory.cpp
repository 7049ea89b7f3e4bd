// Box2D's heap hooks, b2Alloc_Default and b2Free_Default, supplied by us: the
// Debian library calls them through its PLT, so these definitions take the
// place of its own. The reason is the solver's fixed 100 KiB stack: an island
// of a few hundred touching awake balls needs more (about 250 bytes a
// contact), and Box2D then takes the rest from the heap and gives it back in
// every step. Large blocks are kept here when freed and handed out again, so
// a busy level stops touching the heap once its largest island has been seen.
// Blocks come from operator new, where the allocation tests count them.

#include <box2d/b2_settings.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <mutex>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kKeptFrom = 32 * 1024;  // smaller blocks (the block allocator's chunks) go straight back
constexpr std::size_t kKeptBlocks = 4;

// Put before each block: its usable size. Two words keep the block 16-aligned.
struct alignas(16) Header {
    std::size_t capacity = 0;
};

struct KeptBlocks {
    std::mutex mutex;  // worlds may step on several threads
    std::array<Header*, kKeptBlocks> blocks{};

    Header* Take(std::size_t size) {
        const std::lock_guard lock(mutex);
        for (Header*& h : blocks) {
            if (h && h->capacity >= size) return std::exchange(h, nullptr);
        }
        return nullptr;
    }
    bool Keep(Header* block) {
        const std::lock_guard lock(mutex);
        for (Header*& h : blocks) {
            if (!h) {
                h = block;
                return true;
            }
        }
        // Full: keep the larger block.
        Header*& smallest = *std::min_element(blocks.begin(), blocks.end(),
                                              [](const Header* a, const Header* b) { return a->capacity < b->capacity; });
        if (smallest->capacity >= block->capacity) return false;
        ::operator delete(std::exchange(smallest, block));
        return true;
    }
};

KeptBlocks& Kept() {
    static KeptBlocks kept;  // lives as long as the program: Box2D may free during static teardown
    return kept;
}

}  // namespace

void* b2Alloc_Default(int32 size) {
    const auto wanted = static_cast<std::size_t>(size > 0 ? size : 1);
    Header* h = wanted >= kKeptFrom ? Kept().Take(wanted) : nullptr;
    if (!h) {
        const std::size_t capacity = wanted >= kKeptFrom ? std::bit_ceil(wanted) : wanted;
        h = static_cast<Header*>(::operator new(sizeof(Header) + capacity));
        h->capacity = capacity;
    }
    return h + 1;
}

void b2Free_Default(void* mem) {
    if (!mem) return;
    Header* h = static_cast<Header*>(mem) - 1;
    if (h->capacity >= kKeptFrom && Kept().Keep(h)) return;
    ::operator delete(h);
}
