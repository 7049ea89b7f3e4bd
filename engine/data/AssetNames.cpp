/*
 * Both checks judge only the text and never touch the disk; the path check applies the name check
 * to each piece between slashes.
 */
#include "engine/data/AssetNames.h"

namespace engine::data {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    }
    return true;
}

bool IsInsidePath(std::string_view path) {
    if (path.empty()) return false;
    for (;;) {
        const std::size_t slash = path.find('/');
        // At the last piece slash is npos and substr takes the rest. A leading, doubled or
        // trailing '/' leaves an empty piece, which is refused.
        if (!IsPlainFileName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace engine::data
