#include "engine/routine/Routine.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // No exception crosses the frame: the routine ends here, with a log line.
    try {
        throw;
    } catch (const std::exception& e) {
        log::Errorf("Routine ended by an exception: {}", e.what());
    } catch (...) {
        log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
