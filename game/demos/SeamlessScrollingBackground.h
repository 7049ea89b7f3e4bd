#pragma once
// A background picture that slides for ever: the raw image's UV rectangle moves
// by `offset` UV units a second over a repeating texture, so no edge ever shows.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"

namespace VornGames {

class SeamlessScrollingBackground : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SeamlessScrollingBackground>& t) {
        t.Field("rawImage", &SeamlessScrollingBackground::rawImage).Field("offset", &SeamlessScrollingBackground::offset);
    }

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::RawImage> rawImage;
    engine::Vec2 offset{};  // UV units a second
    engine::Rect rect{};
};

}  // namespace VornGames
