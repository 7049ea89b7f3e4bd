#pragma once
// Steps forwards or backwards through a list of palettes, painting the main
// camera's background and the two wall sprites. It starts at index 0 without
// painting anything; the index wraps both ways. Buttons may bind the two switches.
//
// The player's choice is kept: a switch stores the palette's name under
// "Palette", and on its first frame an adjuster whose list holds the stored
// palette applies it, so the look survives RETRY, the next level and a restart.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/ColorPaletteSO.h"

#include <memory>
#include <vector>

namespace VornGames {

class ColorPaletteAdjuster : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ColorPaletteAdjuster>& t) {
        t.Field("colorPalettes", &ColorPaletteAdjuster::colorPalettes)
            .Field("drawableWallSpriteRenderer", &ColorPaletteAdjuster::drawableWallSpriteRenderer)
            .Field("drawableWallFrameSpriteRenderer", &ColorPaletteAdjuster::drawableWallFrameSpriteRenderer);
        t.Action("SwitchToNextColorPalette", &ColorPaletteAdjuster::SwitchToNextColorPalette)
            .Action("SwitchToPreviousColorPalette", &ColorPaletteAdjuster::SwitchToPreviousColorPalette);
    }

    static constexpr const char* kPaletteKey = "Palette";

    [[nodiscard]] int ColorPaletteIndex() const { return colorPaletteIndex; }

    void Start() override;

private:
    void SwitchToNextColorPalette();
    void SwitchToPreviousColorPalette();
    void SwitchTo(int index);
    void Apply(const ColorPaletteSO& palette) const;

    std::vector<std::shared_ptr<ColorPaletteSO>> colorPalettes;  // in switching order
    engine::Handle<engine::SpriteRenderer> drawableWallSpriteRenderer;
    engine::Handle<engine::SpriteRenderer> drawableWallFrameSpriteRenderer;
    int colorPaletteIndex = 0;  // the palette applied last
};

}  // namespace VornGames
