#include "engine/data/JsonFile.h"

#include "engine/core/RegularFile.h"
#include "engine/data/LoadMessage.h"
#include "engine/data/MissingFileError.h"

#include <string>

namespace engine::data {

nlohmann::json ReadJsonFile(const std::filesystem::path& path, std::string_view display) {
    // Never blocks: a FIFO in place of a level is named for what it is, not read.
    std::string text;
    std::string why;
    switch (ReadRegularFile(path, text, why)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Missing: throw MissingFileError(LoadMessage(display, {}, {}, "no such file"));
        case ReadStatus::NotRegular: ThrowLoadError(display, {}, {}, why);
        case ReadStatus::Failed: ThrowLoadError(display, {}, {}, "cannot be read: " + why);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Keep nlohmann's "parse error at line 3, column 5: ..." without its id prefix;
        // a number too large for a double ("number overflow parsing '1e309'") is also refused here.
        std::string_view what = e.what();
        if (const std::size_t close = what.find("] "); what.starts_with("[json.exception") && close != what.npos)
            what.remove_prefix(close + 2);
        ThrowLoadError(display, {}, {}, what);
    }
}

}  // namespace engine::data
