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

    [[nodiscard]] Object* Find(ObjectId id) const;
    [[nodiscard]] std::uint32_t Epoch() const { return epoch_; }
    [[nodiscard]] std::size_t LiveCount() const { return live_; }

    // Looks the id up in the registry of its own epoch; nullptr when gone.
    [[nodiscard]] static Object* Resolve(ObjectId id);
    // What a now-empty id pointed at ("BallCollector on Cup/Collector"), if known.
    [[nodiscard]] static std::string DescribeStale(ObjectId id);

private:
    // From generation `from` on (up to the next entry), the slot's dead occupants were
    // descriptions_[description]: churning balls add an entry only when what dies
    // in the slot changes, and each text is kept once.
    struct Gone {
        std::uint32_t from = 0;
        std::uint32_t description = 0;
    };
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::vector<Gone> gone;  // every earlier occupant, oldest first
    };
    void Remember(Slot& slot, std::string description);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<const std::string*> descriptions_;  // the keys of descriptionIndex_, by index
    std::unordered_map<std::string, std::uint32_t> descriptionIndex_;
    std::uint32_t epoch_;
    std::size_t live_ = 0;
};

}  // namespace engine
