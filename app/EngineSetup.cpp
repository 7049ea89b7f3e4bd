#include "app/EngineSetup.h"

namespace app {

std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config) {
    auto engine = std::make_unique<engine::Engine>(config);
    return engine;
}

}  // namespace app
