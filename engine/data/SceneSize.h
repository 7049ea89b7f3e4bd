#pragma once
// How much a scene file may hold. Past these the physics has no chance of a
// playable frame rate (and a hundred thousand balls run the machine out of
// memory), so a scene over them is refused at load, and so by --check-scenes,
// with one line naming the file and the limit.
//
// - objects: 20,000 scene objects, children and placed templates' objects included;
// - bodies: 5,000 objects with a 2D rigid body or collider (each is a body of the world);
// - a pile: 8 rigid bodies starting within one half-unit cell; a heap of
//   overlapping balls gives the solver millions of contact pairs (5,000 balls on
//   one spot take minutes a frame), while the densest honest packing of balls
//   of radius 0.2 puts about 4 in such a cell.

#include <string_view>

namespace engine {
class Scene;
}

namespace engine::data {

struct SceneLimits {
    static constexpr int kMaxObjects = 20'000;
    static constexpr int kMaxBodies = 5'000;
    static constexpr int kMaxBodiesInCell = 8;
    static constexpr float kCellSize = 0.5f;  // world units
};

// Throws a LoadError for `file` when the scene's objects pass a limit.
void CheckSceneSize(const Scene& scene, std::string_view file);

}  // namespace engine::data
