#pragma once
// A data asset: shared editor data outside any scene (palettes, name lists,
// event assets, self-saving assets). One instance per name per run, held by
// the engine and referenced from fields with std::shared_ptr.

#include <string>

namespace engine {

class Engine;

class DataAsset {
public:
    virtual ~DataAsset() = default;

    [[nodiscard]] const std::string& GetName() const { return name_; }
    [[nodiscard]] Engine& GetEngine() const { return *engine_; }

    // Called once the asset's fields are set, when it is first loaded.
    virtual void OnEnable() {}
    // Called when the engine shuts down.
    virtual void OnDisable() {}

private:
    friend class Engine;
    std::string name_;
    Engine* engine_ = nullptr;
};

}  // namespace engine
