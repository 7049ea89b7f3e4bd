/*
 * Creates an empty mesh on first access, so GetMesh can return a reference.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::GetMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    return *mesh;
}

}  // namespace engine
