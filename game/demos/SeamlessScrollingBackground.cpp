/*
 * Shifts the image's UV position each frame while keeping its size.
 */
#include "game/demos/SeamlessScrollingBackground.h"

#include "engine/core/Engine.h"

namespace VornGames {

void SeamlessScrollingBackground::Start() {
    if (const engine::RawImage* image = rawImage.Get()) {
        const engine::Rect uv = image->GetUvRect();
        // Update writes the whole rectangle, so without this copy the image would lose its own
        // width and height.
        rect.width = uv.width;
        rect.height = uv.height;
    }
}

void SeamlessScrollingBackground::Update() {
    engine::RawImage* image = rawImage.Get();
    if (!image) return;
    // An offset of 0.5 moves the picture 0.01 in a 0.02 s frame.
    const engine::Vec2 at = image->GetUvRect().Position() + offset * GetEngine().GetTime().deltaTime;
    rect.x = at.x;
    rect.y = at.y;
    image->SetUvRect(rect);
}

}  // namespace VornGames
