#pragma once
// A component that knows its way back to the pool it came from.

#include <functional>

namespace SO::ObjectPoolButBetter {

template <class T>
class IPoolable {
public:
    using ReturnAction = std::function<void(T&)>;
    virtual ~IPoolable() = default;
    // Called at every pull with the pool's way back.
    virtual void Initialize(ReturnAction returnAction) = 0;
    virtual void ReturnToPool() = 0;
};

}  // namespace SO::ObjectPoolButBetter
