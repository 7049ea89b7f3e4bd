#pragma once
// The 32 named layers of the project and which pairs of them collide.
// The table is read from assets/layers.json; a default-made table has the
// engine's built-in layers (Default, TransparentFX, Ignore Raycast, Water, UI)
// and lets every pair collide.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// One bit per layer: bit i set means layer i is selected.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class Layers {
public:
    static constexpr int kCount = 32;

    Layers();

    // Reads a layer file; throws LoadError naming the file and the bad entry.
    [[nodiscard]] static Layers Load(const std::filesystem::path& file);
    [[nodiscard]] static Layers Parse(const nlohmann::json& json, std::string_view source);
    // The layers of the engine's physics world (see Physics2D::Of).
    [[nodiscard]] static const Layers& Of(Engine& engine);

    // The index of a named layer, or -1 when no layer has that name.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    // The name of layer `layer`; empty for an unnamed or out-of-range index.
    [[nodiscard]] std::string_view LayerToName(int layer) const;

    // The mask of the named layers; unknown names add nothing.
    template <class... Names>
    [[nodiscard]] LayerMask GetMask(const Names&... names) const {
        LayerMask mask = 0;
        ((mask |= MaskOf(std::string_view(names))), ...);
        return mask;
    }
    // Every layer except "Ignore Raycast": what queries select by default.
    [[nodiscard]] LayerMask DefaultRaycastMask() const;

    [[nodiscard]] bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);
    // The layers that `layer` collides with.
    [[nodiscard]] LayerMask CollisionMask(int layer) const;

private:
    [[nodiscard]] LayerMask MaskOf(std::string_view name) const;

    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> collide_;
};

}  // namespace engine
