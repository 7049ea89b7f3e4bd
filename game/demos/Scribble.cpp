/*
 * Finds the filter and collider on the topmost ancestor once, in Awake, and passes each assigned
 * mesh to both.
 */
#include "game/demos/Scribble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace VornGames {

void Scribble::Awake() {
    const engine::Transform* root = &GetTransform();
    while (root->GetParent()) root = root->GetParent();
    meshFilter = root->GetGameObject().GetComponent<engine::MeshFilter>();
    meshCollider = root->GetGameObject().GetComponent<engine::MeshCollider3D>();
}

void Scribble::AssignScribble(std::shared_ptr<engine::Mesh> mesh) {
    // Either component may be absent; the other is still updated. The filter shares the mesh
    // itself, while the collider is given its vertices and triangles.
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(mesh);
    engine::MeshCollider3D* collider = meshCollider.Get();
    if (!collider) return;
    if (mesh) collider->SetMesh(mesh->GetVertices(), mesh->GetTriangles());
    else collider->ClearMesh();
}

}  // namespace VornGames
