#pragma once
// What a UI graphic is given to draw itself: the frame's draw list (logical
// screen pixels, which are also UI world units) and the text cache, absent in
// a run without a renderer.

#include "engine/render/DrawList.h"

namespace engine {

class TextCache;
class UiTextures;

struct UiPaintContext {
    DrawList& list;
    TextCache* text = nullptr;
    UiTextures* textures = nullptr;
    double unscaledTime = 0.0;  // seconds, for caret blinking
};

}  // namespace engine
