/*
 * Walks a built scene's objects once and throws at the first limit passed. The object total is
 * tested before the walk; then each object is classified by its components' registered type names,
 * counted as a body if it is one and, if rigid, also counted in the grid cell where it starts. A
 * scene exactly at a limit passes.
 */
#include "engine/data/SceneSize.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/LoadMessage.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <typeindex>
#include <unordered_map>

namespace engine::data {
namespace {

// The names the physics module registers its types under (the names scene files
// use); the loader reads only the names, so it needs no physics of its own.
bool IsRigidBody(std::string_view type) { return type == "Rigidbody2D"; }
bool IsCollider(std::string_view type) { return type.ends_with("Collider2D"); }

// Packs the two cell indices into one key, x in the high half and y in the low. Position (1.2,
// -0.3) gives cells 2 and -1: floor, unlike a cast alone, keeps -0.3 out of cell 0, and the mask
// stops the sign bits of -1 from flipping the x half.
std::int64_t CellKey(Vec3 position) {
    const auto x = static_cast<std::int64_t>(std::floor(position.x / SceneLimits::kCellSize));
    const auto y = static_cast<std::int64_t>(std::floor(position.y / SceneLimits::kCellSize));
    return (x << 32) ^ (y & 0xFFFFFFFF);
}

}  // namespace

void CheckSceneSize(const Scene& scene, std::string_view file) {
    const auto& objects = scene.Objects();
    if (objects.size() > static_cast<std::size_t>(SceneLimits::kMaxObjects))
        ThrowLoadError(file, {}, {}, fmt::format("{} objects: a scene may hold at most {}", objects.size(), SceneLimits::kMaxObjects));
    const TypeRegistry& types = scene.GetEngine().GetTypes();
    int bodies = 0;
    std::unordered_map<std::int64_t, int> cells;
    for (const auto& object : objects) {
        bool body = false;
        bool rigid = false;
        for (const auto& component : object->Components()) {
            const ComponentType* type = types.FindComponent(std::type_index(typeid(*component)));
            if (!type) continue;
            rigid = rigid || IsRigidBody(type->name);
            // An object counts as one body however many colliders it has.
            body = body || rigid || IsCollider(type->name);
        }
        if (body && ++bodies > SceneLimits::kMaxBodies)
            ThrowLoadError(file, object->GetPath(), {},
                           fmt::format("one body too many: a scene may hold at most {} (objects with a 2D rigid body or collider)",
                                       SceneLimits::kMaxBodies));
        // Only rigid objects reach this count, and a new cell starts at 0, so the ninth in a cell
        // throws.
        if (rigid && ++cells[CellKey(object->GetTransform().GetPosition())] > SceneLimits::kMaxBodiesInCell)
            ThrowLoadError(file, object->GetPath(), {},
                           fmt::format("more than {} rigid bodies start within one {}-unit square here; a heap of "
                                       "overlapping bodies stalls the physics, so spread them out",
                                       SceneLimits::kMaxBodiesInCell, SceneLimits::kCellSize));
    }
}

}  // namespace engine::data
