// Box2D takes the blocks it needs beyond its stack (large islands) from our heap
// hooks, which keep a few large blocks for reuse, process-wide. Worlds stepping
// on several threads must never be handed the same block twice at once.

#include <box2d/b2_settings.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

TEST(Box2DHeap, ThreadsTakingAndReturningLargeBlocksNeverShareOne) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &clashes] {
            for (int round = 0; round < kRounds; ++round) {
                // Sizes around the kept blocks' threshold, so some are kept and handed out again.
                const int size = 16 * 1024 + ((t * 7 + round * 13) % 8) * 8 * 1024;
                auto* block = static_cast<unsigned char*>(b2Alloc(size));
                std::memset(block, t + 1, static_cast<std::size_t>(size));
                std::this_thread::yield();
                for (int i = 0; i < size; i += 512)
                    if (block[i] != t + 1) ++clashes;
                b2Free(block);
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(clashes.load(), 0);
}

}  // namespace
