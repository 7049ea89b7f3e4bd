#pragma once
// The project's 32 named layers and which pairs of them collide. The engine
// keeps one (Engine::GetLayers); the data loader reads it from
// assets/layers.json when it is installed, and the scene loader and the
// physics both use that one table:
//
//   {"layers": {"0": "Default", "8": "Draggable", ...},      (or a list: index = number)
//    "ignoredCollisions": [["Draw Layer", "*"], ...]}         ("*" stands for every layer)
//
// A default-made table has the engine's built-in layers (Default,
// TransparentFX, Ignore Raycast, Water, UI) and lets every pair collide.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One bit per layer: bit i set means layer i is selected.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

class LayerTable {
public:
    static constexpr int kCount = 32;

    LayerTable();

    // The table of a layer file's JSON; anything wrong throws one LoadError
    // line naming `file` and the bad entry: `assets/layers.json: field "layers.3": ...`.
    [[nodiscard]] static LayerTable Parse(const nlohmann::json& doc, std::string_view file);

    // The index of a named layer, or -1 when no layer has that name.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    // The name of layer `layer`; empty for an unnamed or out-of-range index.
    [[nodiscard]] std::string_view LayerToName(int layer) const;
    // A layer as a scene writes it: a name or a number 0..31; else throws FieldError.
    [[nodiscard]] int Read(const nlohmann::json& value) const;

    // The mask of the named layers; unknown names add nothing.
    template <class... Names>
    [[nodiscard]] LayerMask GetMask(const Names&... names) const {
        LayerMask mask = 0;
        ((mask |= MaskOf(std::string_view(names))), ...);
        return mask;
    }
    // Every layer except "Ignore Raycast": what queries select by default
    // (worked out once, since a finger queries every frame).
    [[nodiscard]] LayerMask DefaultRaycastMask() const { return defaultRaycastMask_; }

    [[nodiscard]] bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);
    // The layers that `layer` collides with.
    [[nodiscard]] LayerMask CollisionMask(int layer) const;

private:
    [[nodiscard]] LayerMask MaskOf(std::string_view name) const;
    void NameDefaultRaycastMask();  // after the names change
    void ReadNames(const nlohmann::json& list, std::string_view file);
    void ReadIgnoredCollisions(const nlohmann::json& pairs, std::string_view file);

    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> collide_;
    LayerMask defaultRaycastMask_ = kAllLayers;
};

}  // namespace engine
