#include "game/gameplay/PlankMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace VornGames {
namespace {

struct Band {
    float top;    // fraction of the height, from the lower edge
    float shade;  // times the plank colour
};

// Bottom to top; the thin dark bands are the grain lines.
constexpr std::array<Band, 8> kBands{{
    {0.14f, 0.72f}, {0.30f, 0.94f}, {0.37f, 0.68f}, {0.55f, 1.00f},
    {0.61f, 0.72f}, {0.76f, 0.92f}, {0.81f, 0.70f}, {1.00f, 1.00f},
}};

constexpr float kWaveAmplitude = 0.035f;  // of the height; less than the outer bands, so bands never cross
constexpr float kWavelength = 6.0f;       // in heights
constexpr float kEndShade = 0.8f;         // end grain at the two ends
constexpr int kMaxColumns = 64;

// Every inner band edge follows the same wave, so grain lines keep their width
// and the outer edges stay straight along the collider.
float EdgeY(engine::Vec2 min, float height, int edge, float x) {
    const float fraction = edge < 0 ? 0.0f : kBands[static_cast<std::size_t>(edge)].top;
    const bool outer = edge < 0 || edge + 1 == static_cast<int>(kBands.size());
    const float wave = outer ? 0.0f : kWaveAmplitude * std::sin(2.0f * engine::kPi * (x - min.x) / (kWavelength * height));
    return min.y + height * (fraction + wave);
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildPlankMesh(engine::Vec2 min, engine::Vec2 max) {
    const float width = max.x - min.x;
    const float height = max.y - min.y;
    const int columns = std::clamp(static_cast<int>(std::ceil(width / std::max(height, 1e-3f))), 2, kMaxColumns);
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uvs;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    for (int band = 0; band < static_cast<int>(kBands.size()); ++band) {
        const int first = static_cast<int>(vertices.size());
        for (int c = 0; c <= columns; ++c) {
            const float x = min.x + width * static_cast<float>(c) / static_cast<float>(columns);
            const bool end = c == 0 || c == columns;
            const float shade = kBands[static_cast<std::size_t>(band)].shade * (end ? kEndShade : 1.0f);
            for (const float y : {EdgeY(min, height, band - 1, x), EdgeY(min, height, band, x)}) {
                vertices.push_back({x, y, 0.0f});
                uvs.push_back({(x - min.x) / width, (y - min.y) / height});
                colors.push_back({shade, shade, shade, 1.0f});
            }
        }
        for (int c = 0; c < columns; ++c) {
            const int a = first + 2 * c;  // lower left, then upper left, lower right, upper right
            triangles.insert(triangles.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

}  // namespace VornGames
