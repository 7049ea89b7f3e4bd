#include "engine/core/ObjectRegistry.h"

#include "engine/core/EpochTable.h"

#include <cassert>

namespace engine {
namespace {

// Indexed by epoch. This table is the only way a handle finds its engine, so a
// handle needs no engine argument and two engines in one process stay apart.
EpochTable<ObjectRegistry>& Registries() {
    static EpochTable<ObjectRegistry> table;  // lives to the end: engines may outlive main's statics
    return table;
}

}  // namespace

ObjectRegistry::ObjectRegistry() : epoch_(Registries().Add(this)) {}

ObjectRegistry::~ObjectRegistry() { Registries().Remove(epoch_); }

ObjectId ObjectRegistry::Register(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        // A reused slot already had its generation raised when it was freed, so old ids do not
        // match the new occupant.
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return ObjectId{index, slots_[index].generation, epoch_};
}

void ObjectRegistry::Unregister(ObjectId id, std::string description) {
    // Foreign, stale and repeated ids are ignored, so a slot enters the free list once per
    // occupant.
    if (id.epoch != epoch_ || id.slot >= slots_.size()) return;
    Slot& slot = slots_[id.slot];
    if (slot.generation != id.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Must come before the increment, as it records the generation of the occupant that is going
    // away.
    Remember(slot, std::move(description));
    ++slot.generation;
    free_.push_back(id.slot);
    --live_;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    const ObjectRegistry* registry = Registries().Find(id.epoch);
    return registry ? registry->Find(id) : nullptr;
}

std::string ObjectRegistry::DescribeStale(ObjectId id) {
    if (id.epoch == 0) return "empty handle";
    const ObjectRegistry* found = Registries().Find(id.epoch);
    if (!found) return "handle of an engine that is gone";
    const ObjectRegistry& r = *found;
    if (id.slot < r.slots_.size() && id.generation < r.slots_[id.slot].generation) {
        const std::vector<Gone>& gone = r.slots_[id.slot].gone;
        for (auto g = gone.rbegin(); g != gone.rend(); ++g)
            if (g->from <= id.generation) {
                const std::string& text = *g->text;
                return text.empty() ? "destroyed object" : text + " (destroyed)";
            }
    }
    return "destroyed object";  // older than the slot's oldest remembered run
}

void ObjectRegistry::Remember(Slot& slot, std::string description) {
    if (!slot.gone.empty() && *slot.gone.back().text == description) return;  // the run goes on
    if (slot.gone.size() == kHistoryPerSlot) {
        Release(slot.gone.front().text);
        slot.gone.erase(slot.gone.begin());
    }
    auto it = texts_.try_emplace(std::move(description), 0).first;
    ++it->second;
    slot.gone.push_back({slot.generation, &it->first});  // map nodes stay put
}

void ObjectRegistry::Release(const std::string* text) {
    auto it = texts_.find(*text);
    if (it != texts_.end() && --it->second == 0) texts_.erase(it);
}

std::size_t ObjectRegistry::HeldBytes() const {
    // A hash node holds its key, its count, a link and the cached hash.
    constexpr std::size_t kNode = sizeof(std::pair<const std::string, std::uint32_t>) + 2 * sizeof(void*);
    std::size_t bytes = slots_.capacity() * sizeof(Slot) + free_.capacity() * sizeof(std::uint32_t) +
                        texts_.bucket_count() * sizeof(void*);
    for (const Slot& slot : slots_) bytes += slot.gone.capacity() * sizeof(Gone);
    for (const auto& [text, count] : texts_) bytes += kNode + (text.capacity() > 15 ? text.capacity() + 1 : 0);
    return bytes;
}

}  // namespace engine
