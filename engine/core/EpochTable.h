#pragma once
// Finds a per-engine part (an object registry, a tween list) from the epoch that
// handles carry, so a handle needs no engine argument. Engines come and go on any
// thread (the solver runs one per thread): an epoch is never handed out twice,
// adding and removing take a lock, and a lookup takes none, since every engine
// looks up its own epochs on its own thread all frame long.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine {

template <class T>
class EpochTable {
public:
    EpochTable() = default;
    EpochTable(const EpochTable&) = delete;
    EpochTable& operator=(const EpochTable&) = delete;

    // A new epoch (from 1 up; 0 means "none") that finds `entry` until Remove.
    [[nodiscard]] std::uint32_t Add(T* entry) {
        const std::lock_guard lock(mutex_);
        const std::uint32_t epoch = next_++;
        const std::size_t chunk = epoch / kChunkSize;
        if (chunk >= kChunks) {
            std::fprintf(stderr, "engine: more than %zu engines made in one process\n", kChunks * kChunkSize - 1);
            std::abort();
        }
        if (!chunks_[chunk].load(std::memory_order_relaxed)) {
            owned_[chunk] = std::make_unique<Chunk>();
            chunks_[chunk].store(owned_[chunk].get(), std::memory_order_release);
        }
        (*chunks_[chunk].load(std::memory_order_relaxed))[epoch % kChunkSize].store(entry, std::memory_order_release);
        return epoch;
    }
    void Remove(std::uint32_t epoch) {
        const std::lock_guard lock(mutex_);
        if (Chunk* chunk = FindChunk(epoch)) (*chunk)[epoch % kChunkSize].store(nullptr, std::memory_order_release);
    }
    // nullptr for 0, for an epoch never handed out and for one removed.
    [[nodiscard]] T* Find(std::uint32_t epoch) const {
        const Chunk* chunk = FindChunk(epoch);
        return chunk ? (*chunk)[epoch % kChunkSize].load(std::memory_order_acquire) : nullptr;
    }

private:
    static constexpr std::size_t kChunkSize = 1024;
    static constexpr std::size_t kChunks = 16384;  // 16 million engines per process
    using Chunk = std::array<std::atomic<T*>, kChunkSize>;

    Chunk* FindChunk(std::uint32_t epoch) const {
        const std::size_t chunk = epoch / kChunkSize;
        return chunk < kChunks ? chunks_[chunk].load(std::memory_order_acquire) : nullptr;
    }

    std::mutex mutex_;
    std::uint32_t next_ = 1;
    std::array<std::atomic<Chunk*>, kChunks> chunks_{};
    std::array<std::unique_ptr<Chunk>, kChunks> owned_{};
};

}  // namespace engine
