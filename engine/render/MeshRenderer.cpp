/*
 * Draws the sibling MeshFilter's mesh with one tint over its vertex colours. Draw gets the tint
 * from EffectiveColor, transforms the vertices into a reused buffer and submits them with the
 * mesh's indices. A missing mesh or an invisible tint ends the draw early.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Color MeshRenderer::EffectiveColor() const {
    // A block colour replaces the material colour; the two are not multiplied.
    Color c = block_.HasColor(kColor) ? block_.GetColor(kColor) : color;
    if (material == MeshMaterial::Dissolve) {
        // With no threshold set this reads 0, which leaves the colour as it is.
        const float t = math::Clamp01(block_.GetFloat(kAlphaThreshold));
        // Burning: the plank chars towards embers and fades out as the threshold rises.
        const Color ember{0.35f, 0.12f, 0.04f, c.a};
        // At t = 0.5 the colour moves 35% towards ember and alpha halves; at 1 alpha is 0 and Draw
        // skips the mesh. Ember carries c.a, so the blend itself leaves alpha alone.
        c = Color::Lerp(c, ember, t * 0.7f);
        c.a *= 1.0f - t;
    }
    return c;
}

void MeshRenderer::Draw(DrawContext& ctx) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh()) return;
    const Mesh& mesh = *filter->GetSharedMesh();
    const Color tint = EffectiveColor();
    if (tint.a <= 0.0f || mesh.VertexCount() == 0) return;
    const Affine2 toScreen = ctx.worldToScreen * Affine2::LocalToWorld(GetTransform());
    const auto& colors = mesh.GetColors();
    scratch_.resize(mesh.GetVertices().size());
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        const Color vc = i < colors.size() ? colors[i] : Color::White();
        scratch_[i] = {toScreen.Apply(mesh.GetVertices()[i].XY()), Multiply(vc, tint), {}};
    }
    ctx.list.AddTriangles(scratch_, mesh.GetTriangles());
}

}  // namespace engine
