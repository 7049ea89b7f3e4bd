#pragma once
// Handle<T>: the only stored reference to an object or component. Copied by
// value, empty by default, and empty again once the target is destroyed.

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Thrown when an empty handle is dereferenced: a bug in the caller.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const char* mangledType, ObjectId id);

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}  // NOLINT
    Handle(T& target) : id_(static_cast<const Object&>(target).Id()) {}  // NOLINT

    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : id_(other.Id()) {}  // NOLINT

    // The target, or nullptr when empty.
    [[nodiscard]] T* Get() const {
        Object* o = ObjectRegistry::Resolve(id_);
        if constexpr (std::is_same_v<T, Object>) {
            return o;
        } else {
            return o ? static_cast<T*>(o) : nullptr;
        }
    }
    // Checked access: an empty handle throws EmptyHandleError naming what it was.
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    [[nodiscard]] ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Handle& other) const { return id_ == other.id_; }

    static Handle FromId(ObjectId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

private:
    T& Checked() const {
        T* t = Get();
        if (!t) ThrowEmptyHandle(typeid(T).name(), id_);
        return *t;
    }
    ObjectId id_{};
};

// Handle<Base> to Handle<Derived>, empty when the target is not a Derived.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& from) {
    From* f = from.Get();
    return Handle<To>(f ? dynamic_cast<To*>(f) : nullptr);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept {
        auto id = h.Id();
        // In 64 bits on every target (a shift by 48 is undefined in a 32-bit size_t), folded where size_t is narrower.
        const std::uint64_t v = (std::uint64_t{id.epoch} << 48) ^ (std::uint64_t{id.generation} << 24) ^ id.slot;
        return static_cast<std::size_t>(sizeof(std::size_t) >= sizeof(v) ? v : v ^ (v >> 32));
    }
};
