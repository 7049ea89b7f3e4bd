#pragma once
// The handle through which a game class reaches "its" one component, kept per
// engine and never in a static: several engines run at once (the solver plays one
// per thread), and each must find its own GameManager, pool or scene loader.
// It reads empty until set, and again once that component is destroyed.
//
//   engine::Handle<GameManager>& instance = EngineInstance<GameManager>::In(GetEngine());

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace VornGames {

template <class T>
class EngineInstance {
public:
    EngineInstance() = delete;

    [[nodiscard]] static engine::Handle<T>& In(engine::Engine& engine) { return engine.Local<Slot>().handle; }

private:
    struct Slot {
        engine::Handle<T> handle;
    };
};

}  // namespace VornGames
