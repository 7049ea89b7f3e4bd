#pragma once
// The slot table behind every handle. One registry per engine; each gets a new
// epoch, so handles from an engine that is gone (or another one) read as empty.

#include "engine/core/ObjectId.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    [[nodiscard]] ObjectId Register(Object* object);
    // Frees the slot; `description` is remembered so a stale handle can say what it was.
    void Unregister(ObjectId id, std::string description);

    // Inline: the physics looks up every touching contact's colliders each step.
    [[nodiscard]] Object* Find(ObjectId id) const {
        if (id.epoch != epoch_ || id.slot >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    [[nodiscard]] std::uint32_t Epoch() const { return epoch_; }
    [[nodiscard]] std::size_t LiveCount() const { return live_; }

    // Looks the id up in the registry of its own epoch; nullptr when gone.
    [[nodiscard]] static Object* Resolve(ObjectId id);
    // What a now-empty id pointed at ("BallCollector on Cup/Collector"), if known.
    [[nodiscard]] static std::string DescribeStale(ObjectId id);

    // Runs of dead occupants a slot remembers; older ones read as "destroyed object".
    static constexpr std::size_t kHistoryPerSlot = 32;
    // Bytes the registry holds (slots, free list, history, texts): flat once every
    // slot's history is full, however many scenes come and go.
    [[nodiscard]] std::size_t HeldBytes() const;

private:
    // From generation `from` on (up to the next entry), the slot's dead occupants were
    // `*text`: churning balls add an entry only when what dies in the slot changes.
    struct Gone {
        std::uint32_t from = 0;
        const std::string* text = nullptr;  // a key of texts_, counted there
    };
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::vector<Gone> gone;  // the latest kHistoryPerSlot runs, oldest first
    };
    void Remember(Slot& slot, std::string description);
    void Release(const std::string* text);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    // Each text once, with the number of history entries naming it; a text no
    // entry names is dropped, so a thousand scene loads keep no more than one.
    std::unordered_map<std::string, std::uint32_t> texts_;
    std::uint32_t epoch_;
    std::size_t live_ = 0;
};

}  // namespace engine
