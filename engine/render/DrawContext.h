#pragma once
// What a renderer component is given to draw itself in one frame.

#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class ShapeImages;
class TextCache;

struct DrawContext {
    DrawList& list;
    TextCache& text;
    Affine2 worldToScreen;       // world x, y to logical screen pixels
    float pixelsPerUnit = 1.0f;  // of the main camera
    ShapeImages* shapeImages = nullptr;  // small shapes as pictures, where the back end wants them
};

}  // namespace engine
