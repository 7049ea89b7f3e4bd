#include "engine/data/JsonFile.h"

#include "engine/data/LoadMessage.h"
#include "engine/data/MissingFileError.h"

#include <fstream>
#include <iterator>
#include <string>

namespace engine::data {

nlohmann::json ReadJsonFile(const std::filesystem::path& path, std::string_view display) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw MissingFileError(LoadMessage(display, {}, {}, "no such file"));
    std::ifstream in(path, std::ios::binary);
    if (!in) ThrowLoadError(display, {}, {}, "cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
