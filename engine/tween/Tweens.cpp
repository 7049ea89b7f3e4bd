// The tween facility's construction, its lookups and its capacity. The pool, building,
// control, the frame and sequences each live in a file of their own beside it.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/EpochTable.h"

#include <algorithm>

namespace engine {
namespace {

// Indexed by epoch, so a handle finds its Tweens without a pointer and a
// handle from an engine that is gone reads as dead.
EpochTable<Tweens>& Instances() {
    static EpochTable<Tweens> table;
    return table;
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine_(engine), epoch_(Instances().Add(this)) {}

Tweens::~Tweens() { Instances().Remove(epoch_); }

Tweens& Tweens::Of(Engine& engine) {
    if (auto* tweens = engine.GetSubsystem<Tweens>()) return *tweens;
    return engine.AddSubsystem<Tweens>(engine);
}

Tweens* Tweens::FromEpoch(std::uint32_t epoch) { return Instances().Find(epoch); }

void Tweens::SetCapacity(int tweens, int sequences) {
    const auto wanted = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    while (records_.size() < wanted) {
        records_.emplace_back();
        free_.push_back(static_cast<std::uint32_t>(records_.size() - 1));
    }
    order_.reserve(wanted);
    pendingRelease_.reserve(wanted);
}

int Tweens::ActiveCount() const {
    int count = 0;
    for (std::uint32_t slot : order_)
        if (slot != kNoTweenSlot && records_[slot].live) ++count;
    return count;
}

}  // namespace engine
