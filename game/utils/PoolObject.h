#pragma once
// The ready-made poolable component: it keeps the way back it is given at each
// pull and takes it whenever it is disabled, by anything.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/IPoolable.h"

namespace SO::ObjectPoolButBetter {

class PoolObject : public engine::Component, public IPoolable<PoolObject> {
public:
    static void Reflect(engine::TypeBuilder<PoolObject>&) {}

    void Initialize(ReturnAction returnAction) override { returnToPool = std::move(returnAction); }
    // Back to the pool it was last pulled from; nothing before its first pull.
    void ReturnToPool() override {
        if (returnToPool) returnToPool(*this);
    }

    void OnDisable() override { ReturnToPool(); }

private:
    ReturnAction returnToPool;
};

}  // namespace SO::ObjectPoolButBetter
