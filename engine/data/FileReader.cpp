/*
 * Passes asset lookups to the loader and turns a nested field error into one load error that names
 * the full field path.
 */
#include "engine/data/FileReader.h"

#include "engine/data/DataLoader.h"

namespace engine::data {

std::shared_ptr<DataAsset> FileReader::Asset(std::string_view name) { return loader_.AssetFor(name); }

void FileReader::FailNested(std::string_view objectPath, std::string_view field, std::string_view message) const {
    const FieldErrorParts parts = SplitFieldError(message);
    std::string full(field);
    if (!parts.path.empty()) {
        // An index joins without a dot: "A.list" and "[1]" give "A.list[1]".
        if (!parts.path.starts_with('[')) full += '.';
        full += parts.path;
    }
    Fail(objectPath, full, parts.what);
}

}  // namespace engine::data
