#pragma once
// State that belongs to one engine but is defined above it: the game's singleton
// handles, its event hub, its scratch lists. One value of each type per engine,
// default-made on first use and gone with the engine, so engines side by side (on
// one thread or several) never share any. Reach it through Engine::Local<T>().
//
//   struct Hub { Event<> onWin; };
//   engine.Local<Hub>().onWin.Raise();

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class EngineLocals {
public:
    template <class T>
    [[nodiscard]] T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= values_.size()) values_.resize(index + 1);
        std::unique_ptr<Value>& value = values_[index];
        if (!value) value = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>*>(value.get())->held;
    }

private:
    struct Value {
        virtual ~Value() = default;
    };
    template <class T>
    struct Holder final : Value {
        T held{};
    };

    // A small number per type, the same in every engine; handed out once, on any thread.
    static std::size_t NextIndex() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<std::unique_ptr<Value>> values_;
};

}  // namespace engine
