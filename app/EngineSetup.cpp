/*
 * Builds an engine in two steps: the component types are registered first, then the loaders are
 * installed from the config's assets folder. The order matters because scene files name components
 * by their registered types.
 */
#include "app/EngineSetup.h"

#include "engine/data/DataLoader.h"
#include "game/save/SaveTypes.h"
#include "game/utils/UtilsTypes.h"

namespace app {
namespace {

void RegisterTypes(engine::TypeRegistry& types) {
    VornGames::SaveSystem::RegisterSaveTypes(types);
    VornGames::RegisterUtilsTypes(types);
}

}  // namespace

std::unique_ptr<engine::Engine> CreateBareEngine(const engine::EngineConfig& config) {
    auto engine = std::make_unique<engine::Engine>(config);
    RegisterTypes(engine->GetTypes());
    return engine;
}

std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config) {
    auto engine = CreateBareEngine(config);
    engine::data::InstallLoaders(*engine, config.assetsFolder);
    return engine;
}

}  // namespace app
