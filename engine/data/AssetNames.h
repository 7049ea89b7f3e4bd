#pragma once
// Which names may reach the file system. Templates and data assets are named
// by plain file names inside their folder; scene lists hold relative paths
// that stay inside assets/.

#include <string_view>

namespace engine::data {

// Not empty, not hidden (no leading '.', which also refuses ".."), and no
// path separator or drive colon: "Slot" yes, "../Slot", "a/b", "/etc" no.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

// A relative path of plain names separated by '/': "scenes/demos/physics.json".
[[nodiscard]] bool IsInsidePath(std::string_view path);

}  // namespace engine::data
