/*
 * Turns a ShapeStyle into coloured polygons appended to a DrawList. PaintShape drops invisible and
 * zero-sized styles, folds the flips into the transform and picks a paint function by shape. Those
 * functions work in local units about the origin, y up, with h as the half-size, and call Painter,
 * which maps the points to the screen. Painter's outlines share the list's one path buffer, so a
 * primitive must be handed over before the next begins. Later primitives cover earlier ones, so
 * the order of calls is the layering.
 */
#include "engine/render/ShapePainter.h"

#include "engine/render/CupOutline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <span>

namespace engine {
namespace {

// A flag made of equal stripes, top to bottom or left to right, with an
// optional disc in the middle (Japan, Bangladesh).
struct FlagPattern {
    std::string_view code;
    bool vertical;  // stripes left to right
    // Only the first `stripes` entries are drawn, so `stripes` may not exceed three; a two-stripe
    // flag leaves the last one as filler.
    std::array<std::uint32_t, 3> colors;
    int stripes;
    std::uint32_t disc = 0;  // 0: none
};

// Codes must be in capitals here: SameCode raises only the code asked for, so a lower-case entry
// would never match.
constexpr std::array<FlagPattern, 32> kFlags{{
    {"DE", false, {0x000000, 0xDD0000, 0xFFCE00}, 3},
    {"FR", true, {0x0055A4, 0xFFFFFF, 0xEF4135}, 3},
    {"IT", true, {0x009246, 0xFFFFFF, 0xCE2B37}, 3},
    {"NL", false, {0xAE1C28, 0xFFFFFF, 0x21468B}, 3},
    {"RU", false, {0xFFFFFF, 0x0039A6, 0xD52B1E}, 3},
    {"UA", false, {0x0057B7, 0xFFD700, 0}, 2},
    {"AT", false, {0xC8102E, 0xFFFFFF, 0xC8102E}, 3},
    {"BE", true, {0x000000, 0xFDDA24, 0xEF3340}, 3},
    {"PL", false, {0xFFFFFF, 0xDC143C, 0}, 2},
    {"ID", false, {0xFF0000, 0xFFFFFF, 0}, 2},
    {"IE", true, {0x169B62, 0xFFFFFF, 0xFF883E}, 3},
    {"HU", false, {0xCD2A3E, 0xFFFFFF, 0x436F4D}, 3},
    {"EE", false, {0x0072CE, 0x000000, 0xFFFFFF}, 3},
    {"LT", false, {0xFDB913, 0x006A44, 0xC1272D}, 3},
    {"BG", false, {0xFFFFFF, 0x00966E, 0xD62612}, 3},
    {"RO", true, {0x002B7F, 0xFCD116, 0xCE1126}, 3},
    {"TD", true, {0x002664, 0xFECB00, 0xC60C30}, 3},
    {"ML", true, {0x14B53A, 0xFCD116, 0xCE1126}, 3},
    {"NG", true, {0x008751, 0xFFFFFF, 0x008751}, 3},
    {"CO", false, {0xFCD116, 0x003893, 0xCE1126}, 3},
    {"JP", false, {0xFFFFFF, 0, 0}, 1, 0xBC002D},
    {"BD", false, {0x006A4E, 0, 0}, 1, 0xF42A41},
    {"AM", false, {0xD90012, 0x0033A0, 0xF2A800}, 3},
    {"GA", false, {0x009E60, 0xFCD116, 0x3A75C4}, 3},
    {"SL", false, {0x1EB53A, 0xFFFFFF, 0x0072C6}, 3},
    {"YE", false, {0xCE1126, 0xFFFFFF, 0x000000}, 3},
    {"LU", false, {0xEA141D, 0xFFFFFF, 0x51ADDA}, 3},
    {"BO", false, {0xD52B1E, 0xF9E300, 0x007934}, 3},
    {"MC", false, {0xCE1126, 0xFFFFFF, 0}, 2},
    {"PE", true, {0xD91023, 0xFFFFFF, 0xD91023}, 3},
    {"GN", true, {0xCE1126, 0xFCD116, 0x009460}, 3},
    {"CI", true, {0xF77F00, 0xFFFFFF, 0x009E60}, 3},
}};

// A cross on a plain field: the Nordic cross, set towards the hoist, or the
// Swiss one in the middle; Norway and Iceland border theirs in a third colour.
struct CrossPattern {
    std::string_view code;
    std::uint32_t field;
    std::uint32_t cross;
    std::uint32_t border = 0;  // 0: none
    bool nordic = true;
};

constexpr std::array<CrossPattern, 6> kCrosses{{
    {"DK", 0xC8102E, 0xFFFFFF},
    {"SE", 0x006AA7, 0xFECC00},
    {"FI", 0xFFFFFF, 0x002F6C},
    {"NO", 0xBA0C2F, 0x00205B, 0xFFFFFF},
    {"IS", 0x02529C, 0xDC1E35, 0xFFFFFF},
    {"CH", 0xDA291C, 0xFFFFFF, 0, false},
}};

// The flag of the whole world: a white globe of meridians and parallels on blue.
constexpr std::string_view kWorldFlag = "WORLD";

// Multiplies each channel by the tint and takes alpha from the tint alone: 0xFF8000 with a white
// tint of alpha 0.5 gives about (1, 0.5, 0, 0.5).
Color FromHex(std::uint32_t rgb, Color tint) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f * tint.r, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f * tint.g,
            static_cast<float>(rgb & 0xFF) / 255.0f * tint.b, tint.a};
}

bool SameCode(std::string_view code, std::string_view known) {
    if (code.size() != known.size()) return false;
    // The cast matters because std::toupper is undefined for negative values other than EOF, and a
    // plain char may be signed.
    for (std::size_t i = 0; i < code.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(code[i])) != known[i]) return false;
    return true;
}

// A linear search that returns a pointer into the given table, or null when no code matches. The
// tables here are static, so the pointer stays valid.
template <class Pattern, std::size_t N>
const Pattern* FindCode(const std::array<Pattern, N>& patterns, std::string_view code) {
    for (const auto& p : patterns)
        if (SameCode(code, p.code)) return &p;
    return nullptr;
}

// Draws primitives given in local units. It holds references to the list and its path buffer, so
// it must not outlive the list. Outlines without notches go to AddConvexPolygon; those that may
// have them go to AddPolygon.
class Painter {
public:
    Painter(DrawList& list, const Affine2& toScreen) : list_(list), path_(list.PathBuffer()), toScreen_(toScreen) {}

    // The corners are mapped one by one, so a turned or sheared transform still gives the right
    // four-sided outline.
    void Box(float x0, float y0, float x1, float y1, Color c) {
        path_.clear();
        for (Vec2 p : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) path_.push_back(toScreen_.Apply(p));
        list_.AddConvexPolygon(path_, c);
    }

    void Ellipse(Vec2 centre, float rx, float ry, Color c) {
        path_.clear();
        // The larger radius sets the segment count, so a long thin ellipse stays smooth along its
        // length.
        const int n = Segments(std::max(rx, ry));
        // Stops before n, because the point at a full turn would repeat the first one; the polygon
        // closes itself.
        for (int i = 0; i < n; ++i) {
            const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
            path_.push_back(toScreen_.Apply({centre.x + std::cos(t) * rx, centre.y + std::sin(t) * ry}));
        }
        list_.AddConvexPolygon(path_, c);
    }

    void RoundedBox(float x0, float y0, float x1, float y1, float r, Color c) {
        // Holds the radius to half the shorter side so that corners cannot overlap: a 4 by 2 box
        // asked for radius 3 gets 1 and becomes a pill. Needs x1 >= x0 and y1 >= y0, since
        // std::clamp is undefined when its bounds are reversed.
        r = std::clamp(r, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
        // Once scaled to the screen, a corner radius below half a unit is too small to look round,
        // so four points do.
        if (r * toScreen_.MeanScale() < 0.5f) return Box(x0, y0, x1, y1, c);
        path_.clear();
        const float h = kPi * 0.5f;
        // The arcs run counter-clockwise from the bottom right. The straight sides come from
        // joining one arc's end to the next one's start, so this order must be kept.
        Arc({x1 - r, y0 + r}, r, -h, 0.0f);
        Arc({x1 - r, y1 - r}, r, 0.0f, h);
        Arc({x0 + r, y1 - r}, r, h, 2.0f * h);
        Arc({x0 + r, y0 + r}, r, 2.0f * h, 3.0f * h);
        list_.AddConvexPolygon(path_, c);
    }

    // For outlines that may be concave; ConvexPolygon is the counterpart for those known not to
    // be.
    void Polygon(std::initializer_list<Vec2> local, Color c) {
        path_.clear();
        for (Vec2 p : local) path_.push_back(toScreen_.Apply(p));
        list_.AddPolygon(path_, c);
    }

    void ConvexPolygon(std::span<const Vec2> local, Color c) {
        path_.clear();
        for (Vec2 p : local) path_.push_back(toScreen_.Apply(p));
        list_.AddConvexPolygon(path_, c);
    }

    void Star(Vec2 half, Color c) {
        path_.clear();
        // Ten points, 36 degrees apart from the top: even ones at full radius, odd ones drawn in
        // to 0.382 of it. Point 1 thus lies at 126 degrees, in the first notch. The two axes scale
        // separately, so the star stretches with its box.
        for (int i = 0; i < 10; ++i) {
            const float t = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
            const float k = (i % 2 == 0) ? 1.0f : 0.382f;
            path_.push_back(toScreen_.Apply({std::cos(t) * half.x * k, std::sin(t) * half.y * k}));
        }
        list_.AddPolygon(path_, c);
    }

    // A ring segment between two radii, from angle `from` to `to` (radians, counter-clockwise).
    void Band(Vec2 centre, float outer, float inner, float from, float to, Color c) {
        path_.clear();
        // Takes the arc's share of a full circle's segments, at least 4: if the circle has 40, a
        // half turn gets 20.
        const int n = std::max(4, static_cast<int>(static_cast<float>(Segments(outer)) * (to - from) / (2.0f * kPi)));
        for (int i = 0; i <= n; ++i) {
            const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
            path_.push_back(toScreen_.Apply({centre.x + std::cos(t) * outer, centre.y + std::sin(t) * outer}));
        }
        // The inner arc is walked backwards so that the outline does not cross itself. For a full
        // turn the two ends meet in a seam of no width, which makes a ring out of one outline.
        for (int i = n; i >= 0; --i) {
            const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
            path_.push_back(toScreen_.Apply({centre.x + std::cos(t) * inner, centre.y + std::sin(t) * inner}));
        }
        list_.AddPolygon(path_, c);
    }

    // A bar of half-width `half` from a to b.
    void Bar(Vec2 a, Vec2 b, float half, Color c) {
        // n is the bar's direction turned a quarter and scaled to `half`. From (0, 0) to (10, 0)
        // with half 1 it is (0, 1), giving corners (0, -1), (10, -1), (10, 1) and (0, 1); the ends
        // are square and do not reach past a or b.
        const Vec2 d = (b - a).Normalized();
        const Vec2 n{-d.y * half, d.x * half};
        Polygon({a - n, b - n, b + n, a + n}, c);
    }

private:
    // Scales the radius to the screen first, so the detail follows the size shown and not the
    // local units.
    int Segments(float localRadius) const { return DrawList::CircleSegments(localRadius * toScreen_.MeanScale()); }

    // Appends to path_ without clearing it, so the caller clears it first and can chain arcs. Both
    // end points are included, as the straight sides start from them.
    void Arc(Vec2 centre, float r, float from, float to) {
        const int n = std::max(2, Segments(r) / 4);
        for (int i = 0; i <= n; ++i) {
            const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
            path_.push_back(toScreen_.Apply({centre.x + std::cos(t) * r, centre.y + std::sin(t) * r}));
        }
    }

    DrawList& list_;
    std::vector<Vec2>& path_;
    Affine2 toScreen_;
};

// Polygon takes an initializer list, which an array cannot turn into, so the eight points are
// written out in outline order.
void PaintCup(Painter& p, Vec2 h, Color c) {
    const std::array<Vec2, 8> o = CupOutline(h);
    p.Polygon({o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]}, c);
}

void PaintStripes(Painter& p, Vec2 h, const FlagPattern& flag, Color tint) {
    // Each later stripe is drawn over the rest of the flag, so stripes meet without a seam.
    for (int i = 0; i < flag.stripes; ++i) {
        // With three stripes and h.y = 3, stripe 1 has f = 1/3 and fills from -3 up to 1; stripe 2
        // then covers -3 to -1, leaving each two units high.
        const float f = static_cast<float>(i) / static_cast<float>(flag.stripes);
        const Color c = FromHex(flag.colors[static_cast<std::size_t>(i)], tint);
        if (flag.vertical) p.Box(-h.x + 2.0f * h.x * f, -h.y, h.x, h.y, c);
        else p.Box(-h.x, -h.y, h.x, h.y - 2.0f * h.y * f, c);
    }
    if (flag.disc) p.Ellipse({0, 0}, h.y * 0.6f, h.y * 0.6f, FromHex(flag.disc, tint));
}

void PaintCross(Painter& p, Vec2 h, const CrossPattern& flag, Color tint) {
    p.Box(-h.x, -h.y, h.x, h.y, FromHex(flag.field, tint));
    if (!flag.nordic) {
        // Both measures come from the height, so the cross keeps equal arms however wide the flag
        // is. With h.y = 1 each bar is 1.2 long and 0.38 wide.
        const float arm = h.y * 0.6f;
        const float half = h.y * 0.19f;
        p.Box(-half, -arm, half, arm, FromHex(flag.cross, tint));
        p.Box(-arm, -half, arm, half, FromHex(flag.cross, tint));
        return;
    }
    // For h.x = 4 this is -4 + 3 = -1, a quarter of the half-width left of the middle.
    const float x = -h.x + 2.0f * h.x * 0.375f;  // the upright stands nearer the hoist
    const auto bars = [&](float half, std::uint32_t rgb) {
        p.Box(x - half, -h.y, x + half, h.y, FromHex(rgb, tint));
        p.Box(-h.x, -half, h.x, half, FromHex(rgb, tint));
    };
    // The border is the same cross drawn wider and first; the narrower one on top leaves 0.12 of
    // h.y showing on either side.
    if (flag.border) bars(h.y * 0.25f, flag.border);
    bars(flag.border ? h.y * 0.13f : h.y * 0.2f, flag.cross);
}

void PaintWorld(Painter& p, Vec2 h, Color tint) {
    const Color sea = FromHex(0x1565C0, tint);
    const Color line = FromHex(0xFFFFFF, tint);
    const float r = h.y * 0.78f;
    const float w = h.y * 0.07f;  // line width
    p.Box(-h.x, -h.y, h.x, h.y, sea);
    p.Ellipse({0, 0}, r, r, line);
    // A circle's line is made by covering a line-coloured disc with a slightly smaller
    // sea-coloured one. The straight lines must come after these discs, or the sea would paint
    // over them.
    p.Ellipse({0, 0}, r - w, r - w, sea);
    p.Ellipse({0, 0}, r * 0.5f, r - w, line);                 // the meridians beside the middle one
    p.Ellipse({0, 0}, r * 0.5f - w, r - w, sea);
    p.Box(-w * 0.5f, -r, w * 0.5f, r, line);                  // the middle meridian
    for (float y : {-0.5f * r, 0.0f, 0.5f * r}) {             // the parallels, cut at the globe's rim
        // Half the chord at height y, by Pythagoras: at y = r / 2 it is about 0.87 r. The max
        // keeps the root's argument from going negative if a y is ever set beyond the rim.
        const float half = std::sqrt(std::max(0.0f, r * r - y * y));
        p.Box(-half, y - w * 0.5f, half, y + w * 0.5f, line);
    }
}

// Looks through the stripes, then the crosses, then the world flag. An unknown code gets a plain
// grey box, so a flag sprite still shows something.
void PaintFlag(Painter& p, Vec2 h, std::string_view code, Color tint) {
    if (const FlagPattern* stripes = FindCode(kFlags, code)) return PaintStripes(p, h, *stripes, tint);
    if (const CrossPattern* cross = FindCode(kCrosses, code)) return PaintCross(p, h, *cross, tint);
    if (SameCode(code, kWorldFlag)) return PaintWorld(p, h, tint);
    p.Box(-h.x, -h.y, h.x, h.y, FromHex(0x9E9E9E, tint));
}

void PaintHand(Painter& p, Vec2 h, Color c) {
    // A hand pointing up with its index finger, in a unit box scaled to the size.
    auto X = [&](float u) { return u * 2.0f * h.x; };
    // u and v run from -0.5 to 0.5 across the box, so Y(0.5f) is h.y. The corner radii go through
    // X and follow the width; RoundedBox limits them when a part is too short.
    auto Y = [&](float v) { return v * 2.0f * h.y; };
    p.RoundedBox(X(-0.32f), Y(-0.5f), X(0.26f), Y(0.02f), X(0.13f), c);   // palm
    p.RoundedBox(X(-0.32f), Y(-0.1f), X(-0.12f), Y(0.5f), X(0.1f), c);    // index finger
    p.RoundedBox(X(-0.13f), Y(-0.12f), X(0.03f), Y(0.14f), X(0.08f), c);  // folded fingers
    p.RoundedBox(X(0.02f), Y(-0.14f), X(0.16f), Y(0.1f), X(0.07f), c);
    p.RoundedBox(X(0.14f), Y(-0.16f), X(0.27f), Y(0.05f), X(0.065f), c);
    p.Polygon({{X(0.12f), Y(-0.34f)}, {X(0.42f), Y(-0.12f)}, {X(0.36f), Y(-0.02f)}, {X(0.1f), Y(-0.16f)}}, c);  // thumb
}

// A ball above an arrow that points the way the balls fall; `down` false turns it over.
void PaintGravity(Painter& p, Vec2 h, Color c, bool down) {
    // s mirrors only the heights. With h = (1, 1) and s = 1 the ball spans 1 down to 0.4, the
    // shaft starts at 0.32, leaving a small gap, the head starts at -0.25 and its tip is at -1.
    const float s = down ? 1.0f : -1.0f;
    const float r = std::min(h.x, h.y) * 0.3f;
    p.Ellipse({0.0f, s * (h.y - r)}, r, r, c);
    const float shaft = h.x * 0.14f;
    const float neck = s * (h.y - 2.0f * r - h.y * 0.08f);
    const float headBase = -s * h.y * 0.25f;
    p.Polygon({{-shaft, neck}, {shaft, neck}, {shaft, headBase}, {-shaft, headBase}}, c);
    p.Polygon({{-h.x * 0.55f, headBase}, {h.x * 0.55f, headBase}, {0.0f, -s * h.y}}, c);
}

// Multiplies the alpha and does not replace it, so parts of a faded shape fade along with the
// rest.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The marks on a ball of half-size h (see ShapeMark). Glow's halo is drawn before the ball.
void PaintBallMark(Painter& p, Vec2 h, Color body, ShapeMark mark, Color mc) {
    // Marks are measured from the shorter half-size, so round ones stay round on an oval ball.
    const float r = std::min(h.x, h.y);
    switch (mark) {
    case ShapeMark::None: break;
    case ShapeMark::Shine:  // a soft highlight up left and a bright glint in it
        p.Ellipse({-0.3f * r, 0.32f * r}, 0.34f * r, 0.24f * r, WithAlpha(mc, 0.45f));
        p.Ellipse({-0.36f * r, 0.38f * r}, 0.13f * r, 0.13f * r, mc);
        break;
    case ShapeMark::Glow:  // a dark rim and a hot core
        // The black end of the blend carries the body's own alpha, so the rim gets darker without
        // becoming more or less see-through.
        p.Band({0, 0}, r, 0.78f * r, 0.0f, 2.0f * kPi, Color::Lerp(body, {0, 0, 0, body.a}, 0.35f));
        p.Ellipse({0, 0}, 0.36f * r, 0.36f * r, mc);
        break;
    case ShapeMark::Bubbles:  // three rings of different sizes
        // Each ring is a disc in the mark's colour with a smaller disc in the body's colour on
        // top, so it relies on the ball having been painted first.
        for (const auto& [x, y, b] : {std::array{-0.32f, 0.25f, 0.26f}, std::array{0.3f, 0.05f, 0.2f}, std::array{-0.05f, -0.4f, 0.17f}}) {
            p.Ellipse({x * r, y * r}, b * r, b * r, mc);
            p.Ellipse({x * r, y * r}, b * r * 0.55f, b * r * 0.55f, body);
        }
        break;
    }
}

// The emblem of a cup's liquid, in the middle of its bowl.
void PaintCupMark(Painter& p, Vec2 h, ShapeMark mark, Color mc) {
    // The emblem is sized from the shorter half-size and set a little below the centre: for h =
    // (1, 1), s is 0.38 and c is (0, -0.1).
    const float s = std::min(h.x, h.y) * 0.38f;
    const Vec2 c{0.0f, -0.1f * h.y};
    switch (mark) {
    case ShapeMark::None: break;
    case ShapeMark::Shine:  // a droplet
        p.Ellipse({c.x, c.y - 0.25f * s}, 0.55f * s, 0.55f * s, mc);
        p.Polygon({{c.x - 0.5f * s, c.y - 0.05f * s}, {c.x, c.y + 0.95f * s}, {c.x + 0.5f * s, c.y - 0.05f * s}}, mc);
        break;
    case ShapeMark::Glow:  // a flame
        p.Ellipse({c.x, c.y - 0.35f * s}, 0.55f * s, 0.5f * s, mc);
        p.Polygon({{c.x - 0.55f * s, c.y - 0.3f * s}, {c.x - 0.2f * s, c.y + 0.45f * s}, {c.x - 0.05f * s, c.y + 0.15f * s},
                   {c.x + 0.15f * s, c.y + 0.95f * s}, {c.x + 0.55f * s, c.y - 0.3f * s}},
                  mc);
        break;
    case ShapeMark::Bubbles:  // three rings
        // Real rings, unlike those on the ball: the cup shows through their holes, so its colour
        // need not be passed in.
        p.Band({c.x - 0.4f * s, c.y - 0.35f * s}, 0.42f * s, 0.26f * s, 0.0f, 2.0f * kPi, mc);
        p.Band({c.x + 0.45f * s, c.y - 0.15f * s}, 0.32f * s, 0.19f * s, 0.0f, 2.0f * kPi, mc);
        p.Band({c.x - 0.05f * s, c.y + 0.55f * s}, 0.26f * s, 0.15f * s, 0.0f, 2.0f * kPi, mc);
        break;
    }
}

void PaintBall(Painter& p, Vec2 h, Color c, ShapeMark mark, Color mc) {
    // Drawn first so that the ball covers its middle. It reaches 1.45 times the half-size, so a
    // glowing ball paints outside its nominal box, and whoever needs its extent must measure the
    // vertices, as ShapeImages does.
    if (mark == ShapeMark::Glow) {  // the halo: two soft rings outside the ball
        p.Ellipse({0, 0}, h.x * 1.45f, h.y * 1.45f, WithAlpha(mc, 0.16f));
        p.Ellipse({0, 0}, h.x * 1.2f, h.y * 1.2f, WithAlpha(mc, 0.3f));
    }
    p.Ellipse({0, 0}, h.x, h.y, c);
    PaintBallMark(p, h, c, mark, mc);
}

// A round arrow turning clockwise: the restart icon.
void PaintRestart(Painter& p, Vec2 h, Color c) {
    const float r = std::min(h.x, h.y) * 0.62f;
    const float w = r * 0.32f;
    // The arc runs from -198 to 63 degrees, which leaves a gap of 99 degrees.
    p.Band({0, 0}, r + w * 0.5f, r - w * 0.5f, -1.1f * kPi, 0.35f * kPi, c);
    // The middle of the band at its end angle; the head is built around it. The angle here must
    // match the end of the band above, or the head comes loose.
    const Vec2 tip{std::cos(0.35f * kPi) * r, std::sin(0.35f * kPi) * r};
    p.Polygon({{tip.x - 0.55f * r, tip.y + 0.05f * r}, {tip.x + 0.1f * r, tip.y + 0.55f * r}, {tip.x + 0.2f * r, tip.y - 0.45f * r}}, c);
}

// An arrow pointing right: the next-level icon.
void PaintNext(Painter& p, Vec2 h, Color c) {
    const float s = std::min(h.x, h.y);
    // The shaft ends at 0.1 s while the head starts at 0, so the overlap hides the joint.
    p.Bar({-0.7f * s, 0.0f}, {0.1f * s, 0.0f}, 0.16f * s, c);
    p.Polygon({{0.0f, 0.55f * s}, {0.75f * s, 0.0f}, {0.0f, -0.55f * s}}, c);
}

// A speaker with sound waves, or crossed out.
void PaintSound(Painter& p, Vec2 h, Color c, bool on) {
    const float s = std::min(h.x, h.y);
    p.Box(-0.75f * s, -0.22f * s, -0.45f * s, 0.22f * s, c);
    p.Polygon({{-0.5f * s, -0.22f * s}, {-0.05f * s, -0.6f * s}, {-0.05f * s, 0.6f * s}, {-0.5f * s, 0.22f * s}}, c);
    // The waves are arcs of 54 degrees to either side of the x axis, centred on the wide end of
    // the cone. The return keeps the cross from being drawn over them.
    if (on) {
        p.Band({-0.05f * s, 0.0f}, 0.42f * s, 0.3f * s, -0.3f * kPi, 0.3f * kPi, c);
        p.Band({-0.05f * s, 0.0f}, 0.72f * s, 0.6f * s, -0.3f * kPi, 0.3f * kPi, c);
        return;
    }
    p.Bar({0.2f * s, -0.3f * s}, {0.75f * s, 0.3f * s}, 0.08f * s, c);
    p.Bar({0.2f * s, 0.3f * s}, {0.75f * s, -0.3f * s}, 0.08f * s, c);
}

// A painter's palette with four dabs of paint.
void PaintPalette(Painter& p, Vec2 h, Color c) {
    const float s = std::min(h.x, h.y);
    p.Ellipse({0, 0}, 0.8f * s, 0.65f * s, c);
    const std::array<std::uint32_t, 4> dabs{0xE53935, 0xFDD835, 0x1E88E5, 0x43A047};
    const std::array<Vec2, 4> at{Vec2{-0.4f, 0.2f}, Vec2{0.0f, 0.38f}, Vec2{0.4f, 0.2f}, Vec2{0.42f, -0.22f}};
    // The dabs take only the alpha of c: they keep their own colours whatever the palette's colour
    // is, yet fade with it.
    for (std::size_t i = 0; i < dabs.size(); ++i) p.Ellipse(at[i] * s, 0.15f * s, 0.15f * s, FromHex(dabs[i], {1, 1, 1, c.a}));
    p.Ellipse({-0.25f * s, -0.28f * s}, 0.16f * s, 0.16f * s, FromHex(0x2B3440, {1, 1, 1, c.a}));  // the thumb hole
}

// A padlock: a shackle arching over a body with a keyhole.
void PaintLock(Painter& p, Vec2 h, Color c) {
    const float s = std::min(h.x, h.y);
    // The upper half of a ring. The two boxes below carry its ends on downwards, with the same
    // inner and outer edges of 0.32 s and 0.5 s, and the body, drawn afterwards, covers their
    // feet.
    p.Band({0.0f, 0.05f * s}, 0.5f * s, 0.32f * s, 0.0f, kPi, c);
    p.Box(-0.5f * s, -0.1f * s, -0.32f * s, 0.05f * s, c);
    p.Box(0.32f * s, -0.1f * s, 0.5f * s, 0.05f * s, c);
    p.RoundedBox(-0.75f * s, -0.9f * s, 0.75f * s, -0.05f * s, 0.15f * s, c);
    const Color hole = FromHex(0x1B2330, {1, 1, 1, c.a});
    p.Ellipse({0.0f, -0.4f * s}, 0.13f * s, 0.13f * s, hole);
    p.Box(-0.05f * s, -0.72f * s, 0.05f * s, -0.4f * s, hole);
}

// A bouncer: a rounded pad on the upper part, a zigzag coil under it, a foot.
void PaintSpring(Painter& p, Vec2 h, Color c) {
    const float padTop = h.y, padBottom = h.y * 0.1f;
    p.RoundedBox(-h.x, padBottom, h.x, padTop, (padTop - padBottom) * 0.5f, c);
    const Color coil = WithAlpha(c, 0.85f);
    // The lower limit of 0.004 keeps the coil from vanishing on a very flat spring.
    const float foot = -h.y * 0.75f, thick = std::max(h.y * 0.09f, 0.004f);
    const int turns = 6;
    for (int i = 0; i < turns; ++i) {
        // Six bars share the span from -0.8 to 0.8 of h.x. Even ones run down from the pad and odd
        // ones back up, so each starts at the point where the one before it ended.
        const float x0 = -h.x * 0.8f + 1.6f * h.x * static_cast<float>(i) / turns;
        const float x1 = -h.x * 0.8f + 1.6f * h.x * static_cast<float>(i + 1) / turns;
        p.Bar({x0, i % 2 == 0 ? padBottom : foot}, {x1, i % 2 == 0 ? foot : padBottom}, thick, coil);
    }
    p.RoundedBox(-h.x * 0.85f, -h.y, h.x * 0.85f, foot, (foot + h.y) * 0.5f, WithAlpha(c, 0.7f));
}

// A teleporter's mouth: a dim disc and three arms curling into its middle.
void PaintSwirl(Painter& p, Vec2 h, Color c) {
    const float s = std::min(h.x, h.y);
    p.Ellipse({0, 0}, s, s, WithAlpha(c, 0.35f));
    for (int arm = 0; arm < 3; ++arm) {
        // The arms are a third of a turn apart.
        const float start = 2.0f * kPi * static_cast<float>(arm) / 3.0f;
        for (int k = 0; k < 4; ++k) {  // each arm a run of ring pieces, narrowing inwards
            // Outer radii are 0.95, 0.75, 0.55 and 0.35 of s. Each piece starts 0.5 radians after
            // the one before and spans 0.75, so neighbours overlap in angle and read as one
            // curling arm.
            const float outer = s * (0.95f - 0.2f * static_cast<float>(k));
            p.Band({0, 0}, outer, outer - s * 0.13f, start + 0.5f * static_cast<float>(k), start + 0.5f * static_cast<float>(k) + 0.75f, c);
        }
    }
    p.Ellipse({0, 0}, s * 0.16f, s * 0.16f, c);
}

// A teleporter's exit: a ring and an arrow out along -x, where balls leave.
void PaintSwirlExit(Painter& p, Vec2 h, Color c) {
    const float s = std::min(h.x, h.y);
    p.Band({0, 0}, s * 0.8f, s * 0.58f, 0.0f, 2.0f * kPi, c);
    // The disc's radius equals the ring's inner radius, so the faint fill meets the ring without
    // lying over it.
    p.Ellipse({0, 0}, s * 0.58f, s * 0.58f, WithAlpha(c, 0.3f));
    p.Bar({0.0f, 0.0f}, {-s * 0.55f, 0.0f}, s * 0.1f, c);
    // The tip reaches -s, past the ring's outer edge at 0.8 s, so the direction shows outside the
    // ring.
    p.Polygon({{-s * 0.55f, -s * 0.3f}, {-s * 1.0f, 0.0f}, {-s * 0.55f, s * 0.3f}}, c);
}

// A no-draw area: a thin frame and diagonal stripes cut to the box.
void PaintHatch(Painter& p, Vec2 h, Color c) {
    // The frame is at most 0.05 wide, and less on a tiny box, where wider edges would reach past
    // the middle.
    const float edge = std::min({h.x, h.y, 0.05f});
    p.Box(-h.x, -h.y, h.x, -h.y + edge, c);
    p.Box(-h.x, h.y - edge, h.x, h.y, c);
    p.Box(-h.x, -h.y, -h.x + edge, h.y, c);
    p.Box(h.x - edge, -h.y, h.x, h.y, c);
    const float pitch = 0.35f, width = 0.12f;  // world units across the stripes' direction, roughly
    // Over the box, x - y runs from -(h.x + h.y) to h.x + h.y, so these steps cover it from the
    // top-left corner to the bottom-right. The pitch is fixed: a larger area gets more stripes,
    // not wider ones. With h = (1, 1) there are 12, the first at d = -2.
    for (float d = -h.x - h.y; d < h.x + h.y; d += pitch) {
        // The stripe between the lines x - y = d and x - y = d + width, clipped to the box.
        std::array<Vec2, 8> pts{};
        int n = 0;
        const auto add = [&](Vec2 v) {
            // Keeps only points on or inside the box. The small tolerance saves points on a side
            // that rounding has pushed just out, and the test on n keeps writes within the array.
            if (v.x >= -h.x - 1e-4f && v.x <= h.x + 1e-4f && v.y >= -h.y - 1e-4f && v.y <= h.y + 1e-4f && n < 8) pts[n++] = v;
        };
        // With h = (1, 1) and k = -1.65, the left side is met at y = 0.65 and the top at x =
        // -0.65; the other two points, y = 2.65 and x = -2.65, fall outside and are dropped.
        for (float k : {d, d + width}) {  // where each line meets the box's four sides
            add({-h.x, -h.x - k});
            add({h.x, h.x - k});
            add({h.y + k, h.y});
            add({-h.y + k, -h.y});
        }
        // A box corner between the two lines belongs to the clipped outline too; without it the
        // stripe would be cut short there. In the first stripe the top-left corner makes the piece
        // a triangle.
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
            const float x = corner.x - corner.y;
            if (x >= d && x <= d + width) add(corner);
        }
        // Fewer than three points enclose no area.
        if (n < 3) continue;
        Vec2 mid{};
        for (int i = 0; i < n; ++i) mid = mid + pts[i] * (1.0f / static_cast<float>(n));
        // The points were gathered side by side, not in outline order. Their average lies within
        // the convex piece, so sorting by angle around it puts them counter-clockwise, as a convex
        // polygon needs.
        std::sort(pts.begin(), pts.begin() + n, [&](Vec2 a, Vec2 b) {
            return std::atan2(a.y - mid.y, a.x - mid.x) < std::atan2(b.y - mid.y, b.x - mid.x);
        });
        p.ConvexPolygon(std::span<const Vec2>(pts.data(), static_cast<std::size_t>(n)), c);
    }
}

}  // namespace

// Makes the same three lookups as PaintFlag, so it is true just when that function would not fall
// back to the grey box. A new kind of flag must be added to both.
bool IsKnownFlag(std::string_view code) {
    return FindCode(kFlags, code) || FindCode(kCrosses, code) || SameCode(code, kWorldFlag);
}

void PaintShape(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen) {
    // Adds nothing to the list in these cases. Only the body's alpha is tested, so a mark on a
    // fully clear body is not drawn either.
    if (style.color.a <= 0.0f || style.size.x == 0.0f || style.size.y == 0.0f) return;
    // The flip sits on the local side of the product, so it mirrors the shape about its own centre
    // before it is turned and placed.
    const Affine2 flip = Affine2::Scaling({style.flipX ? -1.0f : 1.0f, style.flipY ? -1.0f : 1.0f});
    Painter p(list, localToScreen * flip);
    // A negative size paints like a positive one; mirroring comes from the flip flags alone.
    const Vec2 h{std::fabs(style.size.x) * 0.5f, std::fabs(style.size.y) * 0.5f};
    const Color c = style.color;
    switch (style.shape) {
    case SpriteShape::Circle: PaintBall(p, h, c, style.mark, style.markColor); break;
    case SpriteShape::Box: p.Box(-h.x, -h.y, h.x, h.y, c); break;
    // cornerRadius is a fraction of the shorter side: 0.25 on a 4 by 2 box gives a radius of 0.5,
    // and 0.5 rounds the short ends fully.
    case SpriteShape::RoundedBox: p.RoundedBox(-h.x, -h.y, h.x, h.y, style.cornerRadius * 2.0f * std::min(h.x, h.y), c); break;
    case SpriteShape::Cup:
        PaintCup(p, h, c);
        PaintCupMark(p, h, style.mark, style.markColor);
        break;
    case SpriteShape::Star: p.Star(h, c); break;
    case SpriteShape::Flag: PaintFlag(p, h, style.flag, c); break;
    case SpriteShape::Hand: PaintHand(p, h, c); break;
    case SpriteShape::GravityDown: PaintGravity(p, h, c, true); break;
    case SpriteShape::GravityUp: PaintGravity(p, h, c, false); break;
    case SpriteShape::Restart: PaintRestart(p, h, c); break;
    case SpriteShape::Next: PaintNext(p, h, c); break;
    case SpriteShape::SoundOn: PaintSound(p, h, c, true); break;
    case SpriteShape::SoundOff: PaintSound(p, h, c, false); break;
    case SpriteShape::Palette: PaintPalette(p, h, c); break;
    case SpriteShape::Lock: PaintLock(p, h, c); break;
    case SpriteShape::Spring: PaintSpring(p, h, c); break;
    case SpriteShape::Swirl: PaintSwirl(p, h, c); break;
    case SpriteShape::SwirlExit: PaintSwirlExit(p, h, c); break;
    case SpriteShape::Hatch: PaintHatch(p, h, c); break;
    }
}

}  // namespace engine
