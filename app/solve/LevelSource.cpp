/*
 * Turns the level the user asked for, a build index or a file path, into a parsed document with
 * the names used in reports and errors. Both ways of making a source read the file at once, so a
 * bad file fails here rather than when an engine starts. Entries made later share that one
 * document.
 */
#include "app/solve/LevelSource.h"

#include "engine/data/BuildList.h"
#include "engine/data/DataLoader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectTreeReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace app::solve {

LevelSource LevelSource::Resolve(const std::string& level, const std::filesystem::path& assetsFolder) {
    // At most five digits, so std::stoi cannot overflow: "12" is an index, while "123456" and "-3"
    // are taken as paths.
    const bool number = !level.empty() && level.size() < 6 &&
                        std::all_of(level.begin(), level.end(), [](unsigned char c) { return std::isdigit(c); });
    if (number) return FromBuild(std::stoi(level), assetsFolder);
    return FromFile(level);
}

LevelSource LevelSource::FromBuild(int buildIndex, const std::filesystem::path& assetsFolder) {
    const engine::data::BuildList build = engine::data::BuildList::Read(assetsFolder, "assets");
    const int count = static_cast<int>(build.scenes.size());
    // Checked before the cast to std::size_t, where a negative index would become a huge one.
    if (buildIndex < 2 || buildIndex >= count) {
        throw std::invalid_argument("the build's levels are build indexes 2 to " + std::to_string(count - 1) +
                                    ", not " + std::to_string(buildIndex));
    }
    const std::string& relative = build.scenes[static_cast<std::size_t>(buildIndex)];
    LevelSource source;
    source.name_ = std::filesystem::path(relative).stem().string();
    source.display_ = "assets/" + relative;
    source.buildIndex_ = buildIndex;
    source.doc_ = std::make_shared<const nlohmann::json>(engine::data::ReadJsonFile(assetsFolder / relative, source.display_));
    return source;
}

LevelSource LevelSource::FromFile(const std::filesystem::path& file) {
    LevelSource source;
    source.name_ = file.stem().string();
    source.display_ = file.string();
    source.doc_ = std::make_shared<const nlohmann::json>(engine::data::ReadJsonFile(file, source.display_));
    return source;
}

engine::SceneEntry LevelSource::Entry(engine::data::DataLoader& loader) const {
    // The loader is held by reference and must outlive the entry; the document and display name
    // are held by value, so the entry may outlive this source.
    return {name_, [&loader, doc = doc_, display = display_](engine::Scene& scene) {
                engine::data::ObjectTreeReader reader(loader, scene, display);
                reader.ReadScene(*doc);
            }};
}

}  // namespace app::solve
