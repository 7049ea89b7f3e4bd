#pragma once
// Timed routines: C++20 coroutines hosted by a component.
//
//   engine::Routine Blink(Handle<Image> image) {      // parameters by value
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       co_await Fade(image);                           // nested: resumes when it ends
//   }
//   StartRoutine(Blink(image));
//
// On g++ 12, never make a capturing lambda itself a coroutine, and do not
// co_await in the same expression as a capturing lambda: name it first.

#include "engine/core/Compat.h"
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Routine, Child };

class Routine;

struct RoutineWait {
    RoutineWait() = default;
    explicit RoutineWait(WaitKind k) : kind(k) {}
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> until;       // Until: polled in the routine step
    std::uint64_t routine = 0;         // Routine: id waited on
    void* child = nullptr;             // Child: coroutine address of a nested routine to start
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler, which then owns it.
    [[nodiscard]] Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // co_await a Routine value: it runs nested, hosted by the same component.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            RoutineWait w(WaitKind::Child);
            w.child = child.address();
            parent.promise().wait = std::move(w);
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

// Scaled seconds, added up from the next frame on; 0 s resumes next frame.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait w(WaitKind::Seconds);
        w.seconds = static_cast<double>(seconds);
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait(WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame (or the next one's, when already there).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait(WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Polled in each later routine step until it returns true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) {
        RoutineWait w(WaitKind::Until);
        w.until = std::move(condition);
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

// Waits until a started routine ends for any reason (finished, stopped, host gone).
struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    void await_suspend(Routine::Handle h) const noexcept {
        RoutineWait w(WaitKind::Routine);
        w.routine = routine.id;
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
