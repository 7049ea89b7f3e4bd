/*
 * Builds a ribbon of triangles from pointer input, one mesh per stroke. A press over the draw
 * layer starts a strip, holding extends it, and EndStroke raises the event and takes the mesh off
 * the filter. isSketching links the three phases, and lastMousePosition is the point the next
 * segment is measured from.
 */
#include "game/demos/MeshDrawer.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "game/utils/Helpers.h"

#include <vector>

namespace VornGames {

using Utils::Helpers;

void MeshDrawer::Awake() { meshFilter = GetComponent<engine::MeshFilter>(); }

// Press, hold and release are exclusive, in that order.
void MeshDrawer::Update() {
    engine::Engine& e = GetEngine();
    const engine::Input& input = engine::Input::Of(e);
    const engine::Camera* camera = Helpers::MainCamera(e);
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(input.MousePosition());
    const bool hit = static_cast<bool>(engine::Physics3D::Of(e).Raycast(ray.origin, ray.direction, kRayLength, drawLayer));
    if (input.GetMouseButtonDown(0)) {
        if (!hit) return;
        isSketching = true;
        BeginStrip(Helpers::GetMouseWorldPositionNoDepth(e));
    } else if (input.GetMouseButton(0)) {
        // A stroke ended by leaving the surface does not resume when the pointer comes back with
        // the button held; it takes a new press.
        if (!isSketching) return;
        const engine::Vec3 p = Helpers::GetMouseWorldPositionNoDepth(e);
        // A short move leaves lastMousePosition as it was, so small moves add up until they exceed
        // minDistance. This test comes before the hit test, so leaving the surface ends the stroke
        // only after such a move.
        if (engine::Vec3::Distance(lastMousePosition, p) <= minDistance) return;
        if (!hit) {
            EndStroke();
            return;
        }
        GrowStrip(p);
    } else if (input.GetMouseButtonUp(0)) {
        if (hit) EndStroke();
    }
}

void MeshDrawer::BeginStrip(engine::Vec3 p) {
    // Each stroke needs a mesh of its own, because listeners may still hold the previous one.
    mesh = std::make_shared<engine::Mesh>();
    // All four corners coincide, so the first two triangles have no area until later pairs extend
    // the strip.
    const engine::Vec3 vertices[4] = {p, p, p, p};
    const engine::Vec2 uv[4] = {};
    const int triangles[6] = {0, 3, 1, 1, 3, 2};
    mesh->MarkDynamic();
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(mesh);
    lastMousePosition = p;
}

// New arrays two vertices and six indices longer, the old contents at their front.
void MeshDrawer::GrowStrip(engine::Vec3 p) {
    std::vector<engine::Vec3> vertices(mesh->GetVertices());
    std::vector<engine::Vec2> uv(mesh->GetUVs());
    std::vector<int> triangles(mesh->GetTriangles());
    vertices.resize(vertices.size() + 2);
    uv.resize(uv.size() + 2);
    triangles.resize(triangles.size() + 6);
    const int v = static_cast<int>(vertices.size());
    const std::size_t t = triangles.size();
    const engine::Vec3 d = (p - lastMousePosition).Normalized();
    // For travel along +x the first cross product is (0, 1, 0) and the second (0, -1, 0), so a
    // thickness of 0.5 gives a ribbon 1 unit wide.
    vertices[static_cast<std::size_t>(v - 2)] = p + engine::Vec3::Cross(d, {0.0f, 0.0f, -1.0f}) * drawlineThickness;
    vertices[static_cast<std::size_t>(v - 1)] = p + engine::Vec3::Cross(d, {0.0f, 0.0f, 1.0f}) * drawlineThickness;
    uv[static_cast<std::size_t>(v - 2)] = uv[static_cast<std::size_t>(v - 1)] = {};
    // The first growth makes v = 6 and adds (2, 4, 3) and (3, 4, 5), joining the previous pair 2,
    // 3 to the new pair 4, 5.
    const int added[6] = {v - 4, v - 2, v - 3, v - 3, v - 2, v - 1};
    for (std::size_t i = 0; i < 6; ++i) triangles[t - 6 + i] = added[i];
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
    lastMousePosition = p;
}

// A release over the surface ends a stroke whether one is open or not.
void MeshDrawer::EndStroke() {
    onHandLifted_.Raise(mesh);
    isSketching = false;
    // Only the filter lets go of the strip; the member keeps it until the next BeginStrip.
    if (engine::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(nullptr);
}

}  // namespace VornGames
