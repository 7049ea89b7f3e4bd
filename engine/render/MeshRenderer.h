#pragma once
// Shows the mesh of its object's MeshFilter in the material colour (times the
// mesh's vertex colours). The Dissolve material reads "_AlphaThreshold" from the
// property block: 0 shows the mesh whole, 1 or more has burnt it away, and
// values between fade and char it.

#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderComponent.h"

#include <vector>

namespace engine {

enum class MeshMaterial { Unlit, Dissolve };
BRIM_ENUM_NAMES(MeshMaterial, "Unlit", "Dissolve")

class MeshRenderer : public RenderComponent {
public:
    static constexpr const char* kAlphaThreshold = "_AlphaThreshold";
    static constexpr const char* kColor = "_Color";

    static void Reflect(TypeBuilder<MeshRenderer>& t) {
        t.Field("material", &MeshRenderer::material)
            .Field("color", &MeshRenderer::color)
            .Field("sortingOrder", &MeshRenderer::sortingOrder);
    }

    // The material's main colour (this renderer's own material copy).
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] MeshMaterial GetMaterial() const { return material; }
    void SetMaterial(MeshMaterial m) { material = m; }

    // Copies `block`'s values over the material (replacing the previous block).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }

    // The colour the mesh is drawn with after the block and the material's effect.
    [[nodiscard]] Color EffectiveColor() const;

    void Draw(DrawContext& ctx) override;

private:
    MeshMaterial material = MeshMaterial::Unlit;
    Color color{};
    MaterialPropertyBlock block_;
    std::vector<DrawVertex> scratch_;  // reused every frame
};

}  // namespace engine
