/*
 * Builds, empties and loads triangle meshes. Reflect names the fields that ReadStruct fills when
 * the codec reads inline mesh data.
 */
#include "engine/render/Mesh.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Mesh::Reflect(TypeBuilder<Mesh>& t) {
    t.Field("vertices", &Mesh::vertices).Field("uv", &Mesh::uv).Field("triangles", &Mesh::triangles).Field("colors", &Mesh::colors);
}

// The dynamic flag is kept.
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    colors.clear();
}

std::shared_ptr<Mesh> Mesh::Quad(Vec2 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vec2 h = size * 0.5f;
    const Vec3 v[] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    // v runs downwards: the bottom corners get 1 and the top corners 0.
    const Vec2 uv[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Both triangles run clockwise with y up and share the diagonal from corner 0 to corner 2.
    const int tris[] = {0, 2, 1, 0, 3, 2};
    mesh->SetVertices(v);
    mesh->SetUVs(uv);
    mesh->SetTriangles(tris);
    return mesh;
}

void FieldCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, std::shared_ptr<Mesh>& v, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    // A fresh mesh is made rather than filling the old one, which other holders may share.
    auto mesh = std::make_shared<Mesh>();
    ReadStruct(j, *mesh, ctx);
    v = std::move(mesh);
}

}  // namespace engine
