#pragma once
// Counts the heap allocations (operator new, every form) made on this thread
// while counting is on. The replacement operators live in CountingNew.cpp,
// which only this test program links, so no other program pays for them.
//
// With BRIMFUL_ALLOC_TRACE=1 in the environment every counted allocation
// prints its call stack to stderr: run the failing test that way to find
// which call allocates.

#include <cstddef>

namespace alloctest {

class AllocationCounter {
public:
    // Counting is per thread: a worker thread's allocations never change a result.
    static void Start();
    // Stops counting and returns the allocations since Start.
    static std::size_t Stop();
};

}  // namespace alloctest
