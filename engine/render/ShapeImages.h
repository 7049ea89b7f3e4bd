#pragma once
// Small sprite shapes drawn as pictures: each distinct shape, at the size it has
// on the screen, is painted once into an image (with SDL's software renderer,
// as screenshots are), and every copy of it is then one textured quad instead
// of its own triangles. For a back end whose triangles are dear: a browser
// without a graphics card rasterises each one on the CPU, and a thousand balls
// are a hundred thousand triangles. Pictures no frame has used for a while go.

#include "engine/render/ImageStore.h"
#include "engine/render/ShapeKey.h"

#include <cstdint>
#include <vector>

namespace engine {

class ShapeImages {
public:
    explicit ShapeImages(ImageStore& images) : images_(images) {}
    ~ShapeImages();
    ShapeImages(const ShapeImages&) = delete;
    ShapeImages& operator=(const ShapeImages&) = delete;

    // Adds the shape to `list` as its picture; false, adding nothing, when it
    // is not one to draw so: larger than kMaxPixels on the screen, stretched or
    // sheared, or a new picture when this frame has already made kNewPerFrame.
    bool Draw(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen);
    // Ends a frame: forgets the pictures the last `keepFrames` frames did not use.
    void EndFrame(int keepFrames = 120);

    [[nodiscard]] std::size_t Count() const { return pictures_.size(); }

    static constexpr int kMaxPixels = 256;
    static constexpr int kNewPerFrame = 8;

private:
    struct Key {
        ShapeKey style;
        int scale = 0;  // screen pixels per local unit, in quarters
    };
    struct Picture {
        Key key;
        ImageId image = kNoImage;
        Vec2 low{}, high{};  // the picture's extent in the shape's local units
        std::uint64_t lastUsed = 0;
    };
    [[nodiscard]] static bool Matches(const Key& key, const ShapeStyle& style, int scale, float feather);
    // Paints a new picture; false when the shape cannot be one (too large, or drawn with images or clips).
    bool Make(const ShapeStyle& style, int scale, float feather, Picture& out);

    ImageStore& images_;
    std::vector<Picture> pictures_;
    std::size_t last_ = 0;  // the one found last: copies of one shape come in runs
    std::uint64_t frame_ = 0;
    int madeThisFrame_ = 0;
    DrawList scratch_;
};

}  // namespace engine
