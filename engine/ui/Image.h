#pragma once
// A UI image: its sprite (a vector shape) filling its rectangle, or a plain
// rectangle of its colour without one. A filled image shows only the part
// `fillAmount` (0..1) of its width, from the left or the right.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace engine {

enum class ImageType { Simple, Filled };
BRIM_ENUM_NAMES(ImageType, "Simple", "Filled")
enum class FillOrigin { Left, Right };
BRIM_ENUM_NAMES(FillOrigin, "Left", "Right")

class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& t) {
        t.Inherit<Graphic>()
            .Field("sprite", &Image::sprite)
            .Field("imageType", &Image::type)  // "type" names the component in a scene file
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::fillAmount);
    }

    [[nodiscard]] const std::optional<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& s) { sprite = s; }
    void ClearSprite() { sprite.reset(); }
    [[nodiscard]] ImageType GetType() const { return type; }
    void SetType(ImageType t) { type = t; }
    [[nodiscard]] FillOrigin GetFillOrigin() const { return fillOrigin; }
    void SetFillOrigin(FillOrigin o) { fillOrigin = o; }
    [[nodiscard]] float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1

    void Paint(UiPaintContext& ctx) override;

private:
    std::optional<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
};

}  // namespace engine
