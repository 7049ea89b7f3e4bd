// Templates and shared data assets, each loaded once per run.

#include "engine/core/Engine.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"

namespace engine {

// Looks up a name in a per-engine map and calls the installed loader only on a miss, throwing
// LoadError if none is set. Templates are kept as handles; assets are kept as shared pointers,
// stored and enabled through AddAsset.
GameObject& Engine::LoadTemplate(std::string_view name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) {
        // A handle to a discarded template reads empty, so control falls through to load it again
        // and overwrite the stale entry.
        if (GameObject* t = it->second.Get()) return *t;
    }
    if (!templateLoader_) throw LoadError(fmt::format("template \"{}\": no template loader is set", name));
    GameObject& made = templateLoader_(*this, name);
    NotifyFieldsLoaded(made);
    templates_[std::string(name)] = Handle<GameObject>(&made);
    return made;
}

std::shared_ptr<DataAsset> Engine::LoadAsset(std::string_view name) {
    auto it = assets_.find(name);
    if (it != assets_.end()) return it->second;
    if (!assetLoader_) throw LoadError(fmt::format("data asset \"{}\": no asset loader is set", name));
    auto asset = assetLoader_(*this, name);
    AddAsset(std::string(name), asset);
    return asset;
}

void Engine::AddAsset(std::string name, std::shared_ptr<DataAsset> asset) {
    asset->name_ = name;
    asset->engine_ = this;
    // Stored before OnEnable runs, so a hook that loads this same name gets this instance; if the
    // hook throws, the asset stays registered.
    assets_[name] = asset;
    try {
        asset->OnEnable();
    } catch (const std::exception& e) {
        log::Errorf("OnEnable of data asset \"{}\": {}", asset->name_, e.what());
    } catch (...) {
        log::Errorf("OnEnable of data asset \"{}\": threw something that is not a std::exception", asset->name_);
    }
}

}  // namespace engine
