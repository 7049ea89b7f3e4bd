#pragma once
// Per-object material values laid over a renderer's material without
// changing it: floats and colours by property name ("_AlphaThreshold", "_Color").
// A renderer keeps a copy of the block it is given.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    // The value set under `name`, or 0 when none is.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    // The colour set under `name`, or clear black when none is.
    [[nodiscard]] Color GetColor(std::string_view name) const;
    [[nodiscard]] bool HasColor(std::string_view name) const;
    void Clear();
    [[nodiscard]] bool IsEmpty() const { return floats_.empty() && colors_.empty(); }

private:
    template <class T>
    struct Value {
        std::string name;
        T value;
    };
    std::vector<Value<float>> floats_;
    std::vector<Value<Color>> colors_;
};

}  // namespace engine
