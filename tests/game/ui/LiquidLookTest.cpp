// Each liquid must read without its colour: its ball and the cup that takes it
// carry a mark of their own, so grey-scale copies of the three pictures differ.

#include "tests/support/GameHarness.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using gametest::FixturePath;
using gametest::GameHarness;

namespace {

struct Box {
    int x0, y0, x1, y1;  // logical pixels, y up
};
constexpr Box kBall{430, 1410, 650, 1630};  // the ball, four times its size, at (0, 3)
constexpr Box kCup{415, 840, 665, 1030};     // the cup at (0, -2)

// The grey level (0..255) of every pixel of the level's first frame, row by row from the bottom.
struct GreyShot {
    int w = 0, h = 0;
    std::vector<float> grey;
    [[nodiscard]] float At(int x, int y) const { return grey[static_cast<std::size_t>(y * w + x)]; }
};

GreyShot Shoot(const std::string& liquid) {
    GameHarness game;
    EXPECT_TRUE(game.Load(FixturePath("game/ui/fixtures/liquid_" + liquid + ".json")));
    game.RunFrames(1);
    auto& renderer = *game.Engine().GetSubsystem<engine::Renderer>();
    std::string error;
    engine::SurfacePtr shot = engine::RenderToSurface(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
    EXPECT_TRUE(shot) << error;
    GreyShot out;
    if (!shot) return out;
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    out.w = rgba->w;
    out.h = rgba->h;
    out.grey.resize(static_cast<std::size_t>(out.w * out.h));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + (out.h - 1 - y) * rgba->pitch + x * 4;
            out.grey[static_cast<std::size_t>(y * out.w + x)] = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
        }
    return out;
}

// How many pixels of the box differ by more than 24 grey levels between the two shots.
int Differing(const GreyShot& a, const GreyShot& b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += std::fabs(a.At(x, y) - b.At(x, y)) > 24.0f ? 1 : 0;
    return n;
}

// How many pixels inside the ball's disc stand out from the disc's middle grey by more than 24 levels.
int PatternPixels(const GreyShot& s) {
    const int cx = (kBall.x0 + kBall.x1) / 2, cy = (kBall.y0 + kBall.y1) / 2;
    std::vector<float> disc;
    for (int y = cy - 80; y <= cy + 80; ++y)
        for (int x = cx - 80; x <= cx + 80; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 80 * 80) disc.push_back(s.At(x, y));
    std::vector<float> sorted = disc;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const float middle = sorted[sorted.size() / 2];
    int n = 0;
    for (float g : disc) n += std::fabs(g - middle) > 24.0f ? 1 : 0;
    return n;
}

TEST(LiquidLook, EachBallAndCupCarriesAMarkAndNoTwoLiquidsLookAlikeInGrey) {
    const std::array<std::string, 3> liquids{"water", "lava", "acid"};
    std::array<GreyShot, 3> shots;
    for (std::size_t i = 0; i < liquids.size(); ++i) {
        shots[i] = Shoot(liquids[i]);
        ASSERT_EQ(shots[i].w, 1080) << liquids[i];
        EXPECT_GT(PatternPixels(shots[i]), 400) << liquids[i] << ": the ball is one flat grey";
    }
    for (std::size_t i = 0; i < liquids.size(); ++i)
        for (std::size_t j = i + 1; j < liquids.size(); ++j) {
            EXPECT_GT(Differing(shots[i], shots[j], kBall), 800) << liquids[i] << " and " << liquids[j] << " balls";
            EXPECT_GT(Differing(shots[i], shots[j], kCup), 300) << liquids[i] << " and " << liquids[j] << " cups";
        }
}

}  // namespace
