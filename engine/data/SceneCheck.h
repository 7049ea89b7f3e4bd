#pragma once
// `brimful --check-scenes`: builds every scene of the build and of demos.json,
// and every template, without running a hook, and reports what is wrong.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Scene;
class SceneIssues;
}  // namespace engine

namespace engine::data {

struct CheckReport {
    std::vector<std::string> errors;    // one line each: a file's load error (it stops there) or scene-check errors
    std::vector<std::string> warnings;  // from the object checks and the scene checks
    int filesChecked = 0;               // scene and template files read

    [[nodiscard]] int ErrorCount() const { return static_cast<int>(errors.size()); }
};

// Reports a doubtful value: `field` of the object, and what is doubtful about it.
using CheckWarn = std::function<void(std::string_view field, std::string_view what)>;
// Runs on every object of every checked scene, after the scene is fully built
// (physics adds one for edge colliders on query layers, for instance).
using ObjectCheck = std::function<void(const GameObject& object, const CheckWarn& warn)>;

// Runs once on every checked scene after the object and component checks, for
// what a scene of its place must hold (a level needs a judge): `buildIndex` is
// the scene's place in build.json, or -1 for a demo. Its lines name the file.
using SceneRule = std::function<void(const Scene& scene, int buildIndex, SceneIssues& issues)>;

// Components report scene-level errors and warnings through the scene checks
// their types register (TypeBuilder::SceneCheck, see engine/core/SceneIssues.h).

// Installs the loaders of `assetsFolder` on `engine` (if not yet) and checks.
// A broken build.json or layers.json is reported as an error, not thrown.
[[nodiscard]] CheckReport CheckScenes(Engine& engine, const std::filesystem::path& assetsFolder);

}  // namespace engine::data
