#pragma once
// A triangle mesh in local coordinates, shared by the mesh filters (and mesh
// colliders) that show it. In a scene file a mesh is written inline:
//   "mesh": {"vertices": [[x, y], ...], "triangles": [0, 1, 2, ...], "colors": [...]}

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

class Mesh {
public:
    static void Reflect(TypeBuilder<Mesh>& t);

    [[nodiscard]] int VertexCount() const { return static_cast<int>(vertices.size()); }
    [[nodiscard]] const std::vector<Vec3>& GetVertices() const { return vertices; }
    [[nodiscard]] const std::vector<Vec2>& GetUVs() const { return uv; }
    [[nodiscard]] const std::vector<int>& GetTriangles() const { return triangles; }
    [[nodiscard]] const std::vector<Color>& GetColors() const { return colors; }
    void SetVertices(std::span<const Vec3> v) { vertices.assign(v.begin(), v.end()); }
    void SetUVs(std::span<const Vec2> v) { uv.assign(v.begin(), v.end()); }
    // Indices, three a triangle; triangles naming a missing vertex are not drawn.
    void SetTriangles(std::span<const int> t) { triangles.assign(t.begin(), t.end()); }
    // One colour a vertex; with fewer colours than vertices the rest are white.
    void SetColors(std::span<const Color> c) { colors.assign(c.begin(), c.end()); }
    void Clear();
    // The hint for meshes rebuilt often; kept for the game's calls, drawing is the same.
    void MarkDynamic() { dynamic = true; }
    [[nodiscard]] bool IsDynamic() const { return dynamic; }

    // A rectangle of `size` centred on the origin, two triangles.
    [[nodiscard]] static std::shared_ptr<Mesh> Quad(Vec2 size);

private:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<Color> colors;
    bool dynamic = false;
};

// A mesh field: inline mesh data or null. Copies share the mesh, as they share
// a mesh asset.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, std::shared_ptr<Mesh>& v, LoadContext& ctx);
};

}  // namespace engine
