/*
 * Turns the JSON of one data asset into an object: Read looks up the type name in the engine's
 * registry, creates an instance through the registered factory and passes it to ReadFields.
 * Template references go to the loader, while references to scene objects are refused.
 */
#include "engine/data/AssetReader.h"

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"

namespace engine::data {

AssetReader::AssetReader(DataLoader& loader, std::string file, std::string name)
    : FileReader(loader, std::move(file)), name_(std::move(name)) {}

std::shared_ptr<DataAsset> AssetReader::Read(const nlohmann::json& doc) {
    if (!doc.is_object()) Fail(name_, {}, "expected an object {\"type\": ..., fields...}");
    const auto typeName = doc.find("type");
    // Fail must not return: the lines below use typeName and type without testing them again.
    if (typeName == doc.end() || !typeName->is_string()) Fail(name_, "type", "expected a data asset type name");
    const TypeRegistry& types = loader_.GetEngine().GetTypes();
    const AssetType* type = types.FindAsset(typeName->get<std::string>());
    if (!type) Fail(name_, "type", types.UnknownAssetMessage(typeName->get<std::string>()));
    std::shared_ptr<DataAsset> asset = type->create();
    ReadFields(*asset, type->fields, type->name, doc, name_, true, {"type"});
    return asset;
}

// The callback parameter has no name because it is never called.
void AssetReader::ReferObject(std::string path, std::function<void(GameObject&)>) {
    throw FieldError(fmt::format("a data asset cannot refer to the scene object \"{}\"; use {{\"template\": name}}", path));
}

GameObject& AssetReader::Template(std::string_view name) { return loader_.TemplateFor(name); }

}  // namespace engine::data
