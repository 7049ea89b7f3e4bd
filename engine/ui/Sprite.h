#pragma once
// A picture for a UI image: one of the vector shapes the renderer paints
// (flags by country code among them). Plain data, loaded as
// {"shape": "Flag", "flag": "DE"}.

#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteShape.h"

#include <string>

namespace engine {

struct Sprite {
    SpriteShape shape = SpriteShape::Box;
    std::string flag;           // Flag: a country code such as "DE"
    float cornerRadius = 0.2f;  // RoundedBox: fraction of the shorter side

    static void Reflect(TypeBuilder<Sprite>& t) {
        t.Field("shape", &Sprite::shape).Field("flag", &Sprite::flag).Field("cornerRadius", &Sprite::cornerRadius);
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
