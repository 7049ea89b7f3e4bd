#pragma once
// The picture of a fan, in its own local units (mouth centre at the origin, air
// along +y): the faint box of its reach, the housing behind the mouth with a
// grille and a hub whose blades turn while it runs, and air lines streaming
// along the box. The hub of a fan a press switches is its knob: green while on,
// red while off.

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace VornGames {

struct FanPicture {
    static constexpr float kHousingDepth = 0.5f;     // local units behind the mouth
    static constexpr float kHousingOverhang = 0.1f;  // local units the housing reaches past the box on each side

    engine::Vec2 size{1.0f, 3.0f};  // the box: width, reach
    bool on = true;
    bool button = false;
    float force = 0.0f;  // faster air for a stronger fan
    float time = 0.0f;   // seconds, for the air and the blades

    // Units a second the air lines travel.
    [[nodiscard]] float AirSpeed() const;
    void Paint(engine::DrawList& list, const engine::Affine2& localToScreen) const;

private:
    void PaintZone(engine::DrawList& list, const engine::Affine2& toScreen) const;
    void PaintAir(engine::DrawList& list, const engine::Affine2& toScreen) const;
    void PaintHousing(engine::DrawList& list, const engine::Affine2& toScreen) const;
    void PaintHub(engine::DrawList& list, const engine::Affine2& toScreen, engine::Vec2 centre) const;
};

}  // namespace VornGames
