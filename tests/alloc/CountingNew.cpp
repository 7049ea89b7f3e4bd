// Global operator new and delete replaced by counting versions, for this test
// program only. They forward to malloc and free, so a sanitizer still sees
// every block.

#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised thread locals, so operator new can read them at any moment without running
// an initialiser first.
thread_local bool counting = false;
thread_local bool tracing = false;  // inside a trace: its own allocations are not counted
thread_local std::size_t count = 0;

bool TraceWanted() {
    // Read from the environment once, at the first call; unset, empty or starting with 0 means
    // off, so 01 is off too.
    static const bool wanted = [] {
        const char* v = std::getenv("BRIMFUL_ALLOC_TRACE");
        return v && *v && *v != '0';
    }();
    return wanted;
}

void Trace(std::size_t size) {
    // Raised first: an operator new reached from inside the trace would otherwise be counted and
    // traced again, without end.
    tracing = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    char line[64];
    const int len = std::snprintf(line, sizeof line, "---- allocation of %zu bytes\n", size);
    if (len > 0) (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(len));
    // Writes straight to the descriptor, where backtrace_symbols would return a heap block.
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    tracing = false;
}

// Counts before it tries, so a failed attempt counts too. Returns null on failure and leaves the
// reaction to the caller; an alignment of 0 means an ordinary malloc block.
void* Allocate(std::size_t size, std::size_t alignment) {
    if (counting && !tracing) {
        ++count;
        if (TraceWanted()) Trace(size);
    }
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128.
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* p = Allocate(size, alignment)) return p;
        // The installed handler may free memory or throw; once it returns the loop tries again,
        // and each try made while counting is on adds to the count.
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

namespace alloctest {

void AllocationCounter::Start() {
    if (TraceWanted()) {
        // backtrace loads its unwinder on first use; do that outside the count.
        void* frames[2];
        (void)backtrace(frames, 2);
    }
    count = 0;
    counting = true;
}

// The total stays in place after this, until the next Start on the same thread clears it.
std::size_t AllocationCounter::Stop() {
    counting = false;
    return count;
}

}  // namespace alloctest

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}

// Blocks from malloc and aligned_alloc both go back through free, so the forms below ignore size
// and alignment, and null does nothing.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
