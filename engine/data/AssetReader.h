#pragma once
// Reads one data-asset file, assets/data/<Name>.json:
//   {"type": "RegisteredAssetType", "field": value, ...}
// Its fields may name other data assets and templates, but no scene objects.

#include "engine/data/FileReader.h"

#include <memory>
#include <string>

namespace engine::data {

class AssetReader final : public FileReader {
public:
    AssetReader(DataLoader& loader, std::string file, std::string name);

    // A new instance with its fields set; the engine names it and enables it.
    [[nodiscard]] std::shared_ptr<DataAsset> Read(const nlohmann::json& doc);

    void ReferObject(std::string path, std::function<void(GameObject&)> assign) override;
    GameObject& Template(std::string_view name) override;

private:
    std::string name_;
};

}  // namespace engine::data
