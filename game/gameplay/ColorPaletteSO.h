#pragma once
// A colour palette (a data asset in assets/data): the camera background, the
// drawable wall and the wall's frame, each as CSS hexadecimal text without the
// leading "#" (RGB, RGBA, RRGGBB or RRGGBBAA; no alpha means opaque).

#include "engine/core/DataAsset.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <optional>
#include <string>
#include <string_view>

namespace VornGames {

class ColorPaletteSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<ColorPaletteSO>& t) {
        t.Field("BackgroundColorHexCode", &ColorPaletteSO::backgroundColorHexCode)
            .Field("DrawableWallColorHexCode", &ColorPaletteSO::drawableWallColorHexCode)
            .Field("DrawableWallFrameColorHexCode", &ColorPaletteSO::drawableWallFrameColorHexCode);
    }

    [[nodiscard]] const std::string& BackgroundColorHexCode() const { return backgroundColorHexCode; }
    [[nodiscard]] const std::string& DrawableWallColorHexCode() const { return drawableWallColorHexCode; }
    [[nodiscard]] const std::string& DrawableWallFrameColorHexCode() const { return drawableWallFrameColorHexCode; }

    // "#" + hexCode read as a CSS hexadecimal colour; a code that is not one (a
    // code with its own "#" among them) logs a warning and a message and gives
    // opaque white.
    [[nodiscard]] static engine::Color HexToColor(std::string_view hexCode);
    // The CSS form "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    [[nodiscard]] static std::optional<engine::Color> ParseHtmlColor(std::string_view text);

private:
    std::string backgroundColorHexCode;
    std::string drawableWallColorHexCode;
    std::string drawableWallFrameColorHexCode;
};

}  // namespace VornGames
