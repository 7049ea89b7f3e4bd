#include "game/gameplay/FanPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VornGames {

namespace {

constexpr float kDash = 0.45f;  // one air line's length
constexpr float kPitch = 1.1f;  // from one air line to the next along a column
constexpr float kLineWidth = 0.07f;
const engine::Color kHousing{0.22f, 0.28f, 0.31f, 1.0f};
const engine::Color kGrille{0.56f, 0.64f, 0.68f, 1.0f};
const engine::Color kHub{0.93f, 0.96f, 0.97f, 1.0f};
const engine::Color kOn{0.30f, 0.85f, 0.39f, 1.0f};
const engine::Color kOff{1.0f, 0.35f, 0.37f, 1.0f};

void Quad(engine::DrawList& list, const engine::Affine2& toScreen, engine::Vec2 min, engine::Vec2 max, engine::Color c) {
    const std::array<engine::Vec2, 4> q{toScreen.Apply(min), toScreen.Apply({max.x, min.y}), toScreen.Apply(max),
                                        toScreen.Apply({min.x, max.y})};
    list.AddConvexPolygon(q, c);
}

}  // namespace

float FanPicture::AirSpeed() const { return std::clamp(1.0f + 0.12f * force, 1.0f, 5.0f); }

void FanPicture::Paint(engine::DrawList& list, const engine::Affine2& localToScreen) const {
    PaintZone(list, localToScreen);
    if (on) PaintAir(list, localToScreen);
    PaintHousing(list, localToScreen);
}

void FanPicture::PaintZone(engine::DrawList& list, const engine::Affine2& toScreen) const {
    const float h = size.x * 0.5f;
    Quad(list, toScreen, {-h, 0.0f}, {h, size.y}, {0.85f, 0.95f, 1.0f, on ? 0.10f : 0.04f});
}

// Columns of short lines across the box, each column a little behind the last,
// moving along +y and fading towards the far end.
void FanPicture::PaintAir(engine::DrawList& list, const engine::Affine2& toScreen) const {
    const int columns = std::max(2, static_cast<int>(size.x / 0.55f));
    const float width = kLineWidth * toScreen.MeanScale();
    const float travelled = std::fmod(time * AirSpeed(), kPitch);
    for (int i = 0; i < columns; ++i) {
        const float x = -size.x * 0.5f + (static_cast<float>(i) + 0.5f) * size.x / static_cast<float>(columns);
        const float stagger = std::fmod(static_cast<float>(i) * 0.37f * kPitch, kPitch);
        for (float start = travelled + stagger - kPitch; start < size.y; start += kPitch) {
            const float from = std::max(start, 0.08f);
            const float to = std::min(start + kDash, size.y - 0.05f);
            if (to <= from) continue;
            const float fade = 1.0f - 0.5f * (from + to) / size.y;
            const std::array<engine::Vec2, 2> line{toScreen.Apply({x, from}), toScreen.Apply({x, to})};
            list.AddPolyline(line, width, {0.88f, 0.97f, 1.0f, 0.25f + 0.6f * fade});
        }
    }
}

void FanPicture::PaintHousing(engine::DrawList& list, const engine::Affine2& toScreen) const {
    const float h = size.x * 0.5f + kHousingOverhang;
    Quad(list, toScreen, {-h, -kHousingDepth}, {h, 0.0f}, kHousing);
    // The grille across the mouth: a light bar with dark slats.
    Quad(list, toScreen, {-h + 0.04f, -0.1f}, {h - 0.04f, -0.02f}, kGrille);
    const int slats = std::max(3, static_cast<int>(size.x / 0.25f));
    for (int i = 1; i < slats; ++i) {
        const float x = -h + 2.0f * h * static_cast<float>(i) / static_cast<float>(slats);
        Quad(list, toScreen, {x - 0.015f, -0.1f}, {x + 0.015f, -0.02f}, kHousing);
    }
    PaintHub(list, toScreen, {0.0f, -0.3f});
}

// A round hub, its three blades turning while the fan runs; on a fan a press
// switches, the hub is the switch's colour.
void FanPicture::PaintHub(engine::DrawList& list, const engine::Affine2& toScreen, engine::Vec2 centre) const {
    const float radius = 0.17f;
    const float scale = toScreen.MeanScale();
    list.AddCircle(toScreen.Apply(centre), radius * scale, button ? (on ? kOn : kOff) : kGrille);
    const float turn = on ? time * 720.0f : 0.0f;
    for (int blade = 0; blade < 3; ++blade) {
        const float a = (turn + 120.0f * static_cast<float>(blade)) * engine::kDeg2Rad;
        const auto at = [&](float angle, float r) {
            return toScreen.Apply({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
        };
        const std::array<engine::Vec2, 4> kite{at(a, 0.02f), at(a - 0.5f, radius * 0.6f), at(a, radius * 0.92f),
                                               at(a + 0.5f, radius * 0.6f)};
        list.AddConvexPolygon(kite, kHub);
    }
    list.AddCircle(toScreen.Apply(centre), 0.045f * scale, kHousing);
}

}  // namespace VornGames
