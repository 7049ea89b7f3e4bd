/*
 * Paints a palette onto the camera and the wall sprites and remembers the choice by name. Start
 * looks the stored name up in the list and paints without writing it back, while both switches
 * work out a wrapped index and hand it to SwitchTo, which paints, stores and moves the index.
 */
#include "game/gameplay/ColorPaletteAdjuster.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

#include <string>
#include "game/utils/Helpers.h"

namespace VornGames {

void ColorPaletteAdjuster::Start() {
    const std::string chosen = GetEngine().GetPrefs().GetString(kPaletteKey);
    if (chosen.empty()) return;
    for (std::size_t i = 0; i < colorPalettes.size(); ++i) {
        const auto& palette = colorPalettes[i];
        // Empty slots are skipped and the first match wins; with no match the scene keeps its own
        // colours and the index stays 0.
        if (!palette || palette->GetName() != chosen) continue;
        Apply(*palette);
        colorPaletteIndex = static_cast<int>(i);
        return;
    }
}

void ColorPaletteAdjuster::SwitchToNextColorPalette() {
    const int count = static_cast<int>(colorPalettes.size());
    if (count == 0) return;
    int i = colorPaletteIndex + 1;
    if (i >= count) i = 0;
    SwitchTo(i);
}

void ColorPaletteAdjuster::SwitchToPreviousColorPalette() {
    const int count = static_cast<int>(colorPalettes.size());
    // SwitchTo indexes the list without a range check, so an empty list has to stop here.
    if (count == 0) return;
    int i = colorPaletteIndex - 1;
    // With 3 palettes, stepping back from index 0 gives -1, which becomes 2.
    if (i < 0) i = count - 1;
    SwitchTo(i);
}

void ColorPaletteAdjuster::SwitchTo(int index) {
    if (const auto& palette = colorPalettes[static_cast<std::size_t>(index)]) {
        Apply(*palette);
        GetEngine().GetPrefs().SetString(kPaletteKey, palette->GetName());
    }
    // The index moves even past an empty slot, so the next press goes on from there instead of
    // sticking.
    colorPaletteIndex = index;
}

void ColorPaletteAdjuster::Apply(const ColorPaletteSO& palette) const {
    const engine::Color background = ColorPaletteSO::HexToColor(palette.BackgroundColorHexCode());
    if (engine::Camera* camera = Utils::Helpers::MainCamera(GetEngine())) camera->SetBackgroundColor(background);
    const engine::Color wall = ColorPaletteSO::HexToColor(palette.DrawableWallColorHexCode());
    if (auto* sprite = drawableWallSpriteRenderer.Get()) sprite->SetColor(wall);
    const engine::Color frame = ColorPaletteSO::HexToColor(palette.DrawableWallFrameColorHexCode());
    if (auto* sprite = drawableWallFrameSpriteRenderer.Get()) sprite->SetColor(frame);
}

}  // namespace VornGames
