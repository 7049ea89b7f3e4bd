#pragma once
// A pool of components of type T: take one out, give one back.

namespace SO::ObjectPoolButBetter {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T& Pull() = 0;
    virtual void Push(T& t) = 0;
};

}  // namespace SO::ObjectPoolButBetter
