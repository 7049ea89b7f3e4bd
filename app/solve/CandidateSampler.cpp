/*
 * Makes up tries at a level and small random variations of them, as plain actions that
 * BuildTimeline can turn into touches. Random builds a candidate from nothing: it draws strokes,
 * pulls and presses with a sort key, orders them by key and then gives out the gaps. Mutate copies
 * a candidate and passes the copy through MutateOnce, which picks one kind of change by weight and
 * reuses the same stroke, pull, press and gap makers. Places and lengths come from reach_, which
 * supplies the drawable area, balls, cups, pins and ink. Every choice draws from random_, so
 * adding, removing or reordering a draw changes all the results after it.
 */
#include "app/solve/CandidateSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace app::solve {
namespace {

using engine::Vec2;

constexpr float kTau = 6.28318530718f;
constexpr float kMinStroke = 40.0f;  // pixels: shorter strokes barely make a line
// Random walks RandomStroke tries before it settles for what the last one gave, or for a dab.
constexpr int kTries = 24;
// Sizes of a change, small ones most often: pixels for points, frames for gaps, pixels for pulls.
constexpr std::array<float, 3> kPointSteps{6.0f, 20.0f, 60.0f};
constexpr std::array<float, 3> kGapSteps{2.0f, 8.0f, 30.0f};
constexpr std::array<float, 3> kPullSteps{10.0f, 40.0f, 120.0f};

// Index drawn by weight.
int Pick(engine::Random& random, std::initializer_list<int> weights) {
    int sum = 0;
    for (const int w : weights) sum += w;
    // The roll runs from 0 to sum - 1 and is walked down the weights. With {40, 25, 15, 10, 10} a
    // roll of 70 becomes 30, then 5, which is under 15, so index 2 comes back.
    int roll = random.Range(0, sum);
    int index = 0;
    for (const int w : weights) {
        if (roll < w) return index;
        roll -= w;
        ++index;
    }
    return index - 1;
}

float PathLength(const std::vector<Vec2>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vec2::Distance(points[i - 1], points[i]);
    return length;
}

// The mean of the corner points, not of the drawn length. The list must not be empty, as the sum
// is divided by its size.
Vec2 Centroid(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (const Vec2 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

// Positions in c.actions, valid until an action is inserted, erased or moved.
std::vector<int> IndexesOf(const Candidate& c, ActionKind kind) {
    std::vector<int> found;
    for (std::size_t i = 0; i < c.actions.size(); ++i)
        if (c.actions[i].kind == kind) found.push_back(static_cast<int>(i));
    return found;
}

}  // namespace

float CandidateSampler::Gauss(float sigma) {
    // Box-Muller on the engine's source, so the draws are the same on every machine of one build.
    const float u1 = std::max(random_.Value(), 1e-7f);
    const float u2 = random_.Value();
    // The floor on u1 keeps the logarithm finite and holds a draw within about 5.7 sigma of zero.
    return sigma * std::sqrt(-2.0f * std::log(u1)) * std::cos(kTau * u2);
}

bool CandidateSampler::StrokeFits(const std::vector<Vec2>& points) const {
    if (points.size() < 2 || points.size() > static_cast<std::size_t>(kMaxPoints)) return false;
    if (!reach_.Drawable(points.front())) return false;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!reach_.DrawablePath(points[i - 1], points[i])) return false;
    // A stroke may be longer than the ink by half: 400 pixels of ink allow 600. With little ink
    // the limit stays at 80 pixels, so a short stroke can still pass.
    return PathLength(points) <= std::max(reach_.InkPixels() * 1.5f, kMinStroke * 2.0f);
}

Action CandidateSampler::RandomStroke(float inkPixels) {
    Action stroke;
    stroke.kind = ActionKind::Stroke;
    // Mostly an ordinary pace; sometimes slow and careful (a tutorial that times the
    // drawing wants that), sometimes quick.
    switch (Pick(random_, {60, 25, 15})) {
        case 0: stroke.speed = random_.Range(8.0f, 22.0f); break;
        case 1: stroke.speed = random_.Range(kMinSpeed, 8.0f); break;
        default: stroke.speed = random_.Range(22.0f, kMaxSpeed); break;
    }
    const auto& cells = reach_.DrawableCells();
    if (cells.empty()) {
        // With nowhere to draw, the stroke still gets two equal points, because MutateStroke and
        // BuildTimeline's tracing work on a list with points in it.
        stroke.points = {reach_.CellCentre(0), reach_.CellCentre(0)};
        return stroke;
    }
    // Two to six points, two being the likeliest.
    const int count = 2 + Pick(random_, {40, 25, 15, 10, 10});
    // A failed AimedStroke leaves stroke.points untouched, and the random walk below takes over.
    if (random_.Value() < kAimedShare && AimedStroke(inkPixels, count, stroke.points)) return stroke;
    const float length = std::max(kMinStroke, inkPixels * random_.Range(0.3f, 1.0f));
    const float segment = length / static_cast<float>(count - 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // An offset of up to 0.4 of a cell each way keeps the start inside the drawable cell it
        // was drawn from.
        const float half = LevelReach::kCell * 0.4f;
        Vec2 start = reach_.CellCentre(cells[static_cast<std::size_t>(random_.Range(0, static_cast<int>(cells.size())))]);
        start += Vec2{random_.Range(-half, half), random_.Range(-half, half)};
        // Mostly a ramp (within 60 degrees of level, either way), sometimes any way.
        float heading = random_.Value() < 0.7f ? random_.Range(-1.05f, 1.05f) + (random_.Value() < 0.5f ? 0.0f : kTau / 2)
                                               : random_.Range(0.0f, kTau);
        const float bend = random_.Range(0.0f, 0.9f);
        std::vector<Vec2> points{start};
        for (int i = 1; i < count; ++i) {
            bool placed = false;
            for (int t = 0; t < 6 && !placed; ++t) {
                // Each failed try widens the spread of the turn by 0.3 radians, so a walk that
                // runs into a wall looks further round for a way on. The heading that worked
                // becomes the base for the next segment, so bends add up along the stroke.
                const float h = heading + Gauss(bend + 0.3f * static_cast<float>(t));
                const Vec2 next = points.back() + Vec2{std::cos(h), std::sin(h)} * segment;
                if (!reach_.DrawablePath(points.back(), next)) continue;
                points.push_back(next);
                heading = h;
                placed = true;
            }
            // A stuck walk keeps the points it has; the length test below decides whether they
            // will do.
            if (!placed) break;
        }
        // Half the wanted length is enough. For 200 pixels in five segments of 40, three placed
        // segments (120) pass and two (80) start a new walk. The last attempt takes anything with
        // two points.
        if (points.size() >= 2 && (PathLength(points) >= length * 0.5f || attempt + 1 == kTries)) {
            stroke.points = std::move(points);
            return stroke;
        }
    }
    // Nowhere long enough: a short dab inside one drawable cell.
    const Vec2 c = reach_.CellCentre(cells.front());
    stroke.points = {c - Vec2{4.0f, 0.0f}, c + Vec2{4.0f, 0.0f}};
    return stroke;
}

bool CandidateSampler::AimedStroke(float inkPixels, int count, std::vector<Vec2>& points) {
    const auto& balls = reach_.Balls();
    const auto& cups = reach_.Cups();
    const auto& relays = reach_.Relays();
    if (balls.empty() || cups.empty()) return false;
    // Cups and relays share one index range, cups first, so each has the same chance. With 2 cups
    // and 3 relays, target 3 is relays[1].
    const int targets = static_cast<int>(cups.size() + relays.size());
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Vec2 ball = balls[static_cast<std::size_t>(random_.Range(0, static_cast<int>(balls.size())))];
        // Over a cup's wide mouth, or close over what sends a ball on (a ball must touch it).
        const auto target = static_cast<std::size_t>(random_.Range(0, targets));
        const bool relay = target >= cups.size();
        const Vec2 aim = relay ? relays[target - cups.size()] : cups[target];
        // The stroke starts on the lower-y side of the ball and ends on the higher-y side of its
        // target, up to 150 pixels to either side of the ball.
        const Vec2 from = ball + Vec2{random_.Range(-150.0f, 150.0f), -random_.Range(30.0f, 320.0f)};
        const float across = relay ? 80.0f : 120.0f;
        Vec2 to = aim + Vec2{random_.Range(-across, across), relay ? random_.Range(15.0f, 140.0f) : random_.Range(20.0f, 260.0f)};
        // No more ink than there is: the stroke stops short of its aim.
        const float length = Vec2::Distance(from, to);
        const float ink = std::max(kMinStroke, inkPixels * random_.Range(0.6f, 1.0f));
        // Shortens along the same direction: 500 pixels with ink for 300 puts the end at 0.6 of
        // the way.
        if (length > ink) to = from + (to - from) * (ink / length);
        std::vector<Vec2> made{from};
        const Vec2 side = Vec2{-(to - from).y, (to - from).x}.Normalized();
        for (int i = 1; i + 1 < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            // Inner points sit at even steps along the line, at 1/3 and 2/3 for four points, and
            // are pushed sideways by a spread of 8% of the trimmed length.
            made.push_back(from + (to - from) * t + side * Gauss(std::min(length, ink) * 0.08f));
        }
        made.push_back(to);
        // Rounded before the check, so StrokeFits judges the whole pixels that a timeline holds.
        for (Vec2& p : made) p = {std::round(p.x), std::round(p.y)};
        if (StrokeFits(made)) {
            points = std::move(made);
            return true;
        }
    }
    return false;
}

// `pin` must be a valid index into the reach's pins; it is not checked here.
Action CandidateSampler::RandomPull(int pin) {
    Action pull;
    pull.kind = ActionKind::Pull;
    pull.pin = pin;
    pull.speed = random_.Range(4.0f, 30.0f);
    const PinStart& p = reach_.Targets().pins[static_cast<std::size_t>(pin)];
    // Mostly all the way out (and a little past, where the pin stops), else part of the way.
    const float share = random_.Value() < 0.6f ? 1.15f : random_.Range(-0.1f, 1.2f);
    // A share of 1 is maxX. For a travel of 100 to 300, a share of 1.15 stops the finger at 330,
    // and BuildTimeline clamps the handle to 300. The formula also holds when maxX is the smaller
    // end.
    pull.targetX = std::round(p.minX + share * (p.maxX - p.minX));
    return pull;
}

Action CandidateSampler::RandomPress() {
    Action press;
    press.kind = ActionKind::Press;
    return press;
}

// Frames between the previous lift and this touch. The first action waits at most 30; later ones
// mostly follow within 12 frames, sometimes within 90, and now and then after as many as 400.
int CandidateSampler::RandomGap(bool first) {
    if (first) return random_.Range(0, 31);
    switch (Pick(random_, {55, 30, 15})) {
        case 0: return random_.Range(0, 13);
        case 1: return random_.Range(12, 91);
        default: return random_.Range(90, 401);
    }
}

Candidate CandidateSampler::Random() {
    std::vector<std::pair<float, Action>> keyed;
    const int strokes = 1 + Pick(random_, {45, 35, 20});
    float ink = reach_.InkPixels();
    for (int i = 0; i < strokes; ++i) {
        // Earlier strokes leave ink for later ones; the last may take all that remains.
        const float share = i + 1 == strokes ? random_.Range(0.5f, 1.0f) : random_.Range(0.3f, 0.8f);
        Action stroke = RandomStroke(ink * share);
        // What is left never drops under a fifth of the full ink. With 1000 pixels and a first
        // stroke of 900, the next one is planned with 200, not 100.
        ink = std::max(ink - PathLength(stroke.points), reach_.InkPixels() * 0.2f);
        // Stroke keys end at 0.7 while pull keys start at 0.15 and reach 1, so drawing tends to
        // come before pulling, without being forced to.
        keyed.emplace_back(random_.Range(0.0f, 0.7f), std::move(stroke));
    }
    const int pins = static_cast<int>(reach_.Targets().pins.size());
    for (int pin = 0; pin < pins; ++pin) {
        if (random_.Value() < 0.9f) keyed.emplace_back(random_.Range(0.15f, 1.0f), RandomPull(pin));
        // Drawn independently of the first pull, so a pin can be pulled twice, once or not at all.
        if (random_.Value() < 0.12f) keyed.emplace_back(random_.Range(0.5f, 1.0f), RandomPull(pin));
    }
    if (reach_.HasGravityButton()) {
        const int presses = Pick(random_, {30, 45, 25});
        for (int i = 0; i < presses; ++i) keyed.emplace_back(random_.Range(0.0f, 1.0f), RandomPress());
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Candidate c;
    for (auto& [key, action] : keyed) {
        // Gaps are given after sorting, because the range depends on which action ended up first.
        action.gap = RandomGap(c.actions.empty());
        c.actions.push_back(std::move(action));
    }
    return c;
}

// The stroke needs at least two points. If none of the six attempts gives a changed stroke that
// fits, it is left as it was.
void CandidateSampler::MutateStroke(Action& stroke) {
    const std::vector<Vec2> before = stroke.points;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Each attempt starts from the original points, so rejected changes do not pile up.
        std::vector<Vec2> points = before;
        const float sigma = kPointSteps[static_cast<std::size_t>(Pick(random_, {45, 35, 20}))];
        const Vec2 centre = Centroid(points);
        switch (Pick(random_, {40, 15, 12, 12, 8, 8, 5})) {
            case 0: {  // one point
                Vec2& p = points[static_cast<std::size_t>(random_.Range(0, static_cast<int>(points.size())))];
                p += Vec2{Gauss(sigma), Gauss(sigma)};
                break;
            }
            case 1: {  // the whole stroke
                const Vec2 shift{Gauss(sigma), Gauss(sigma)};
                for (Vec2& p : points) p += shift;
                break;
            }
            case 2: {  // turned about its middle
                // A typical turn is about 9 degrees.
                const float angle = Gauss(0.15f);
                const float c = std::cos(angle), s = std::sin(angle);
                for (Vec2& p : points) {
                    const Vec2 d = p - centre;
                    p = centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
                }
                break;
            }
            case 3: {  // longer or shorter
                // The exponential keeps the scale above zero and makes growing and shrinking
                // equally likely: one sigma is about 1.16 times or 0.86 times.
                const float scale = std::exp(Gauss(0.15f));
                for (Vec2& p : points) p = centre + (p - centre) * scale;
                break;
            }
            case 4:  // a bend more
                if (points.size() < static_cast<std::size_t>(kMaxPoints)) {
                    // The index runs from 1 to the last point, so the new point lands between two
                    // others and both ends stay put.
                    const auto i = static_cast<std::size_t>(random_.Range(1, static_cast<int>(points.size())));
                    const Vec2 mid = (points[i - 1] + points[i]) * 0.5f + Vec2{Gauss(sigma), Gauss(sigma)};
                    points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), mid);
                }
                break;
            case 5:  // a bend less
                // Removes an inner point only; three points leave just index 1 to choose.
                if (points.size() > 2) points.erase(points.begin() + random_.Range(1, static_cast<int>(points.size()) - 1));
                break;
            default:  // drawn the other way (the trimming eats a line from its start)
                std::reverse(points.begin(), points.end());
                break;
        }
        for (Vec2& p : points) p = {std::round(p.x), std::round(p.y)};
        // Rounding can undo a small move, and that counts as no change.
        if (points != before && StrokeFits(points)) {
            stroke.points = std::move(points);
            return;
        }
    }
}

// Makes one change, or none when the kind picked does not apply, such as moving a pull in a
// candidate without one. Mutate covers that by trying again.
void CandidateSampler::MutateOnce(Candidate& c) {
    if (c.actions.empty()) {
        c = Random();
        return;
    }
    const auto any = [&] { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(c.actions.size()))); };
    const std::vector<int> strokes = IndexesOf(c, ActionKind::Stroke);
    const std::vector<int> pulls = IndexesOf(c, ActionKind::Pull);
    const std::vector<int> presses = IndexesOf(c, ActionKind::Press);
    // The list passed in must not be empty; the cases check that first.
    const auto one = [&](const std::vector<int>& of) { return static_cast<std::size_t>(of[static_cast<std::size_t>(random_.Range(0, static_cast<int>(of.size())))]); };
    switch (Pick(random_, {32, 20, 10, 10, 8, 7, 5, 4, 4})) {
        case 0:
            if (!strokes.empty()) MutateStroke(c.actions[one(strokes)]);
            break;
        case 1: {  // earlier or later, and everything after it too
            Action& a = c.actions[any()];
            const float sigma = kGapSteps[static_cast<std::size_t>(Pick(random_, {40, 40, 20}))];
            // BuildTimeline counts a gap from the previous lift, which is why later actions shift
            // along.
            a.gap = std::max(0, a.gap + static_cast<int>(std::lround(Gauss(sigma))));
            break;
        }
        case 2: {  // a finger faster or slower
            Action& a = c.actions[any()];
            a.speed = std::clamp(a.speed * std::exp(Gauss(0.25f)), kMinSpeed, kMaxSpeed);
            break;
        }
        case 3:
            if (!pulls.empty()) {
                Action& a = c.actions[one(pulls)];
                const float sigma = kPullSteps[static_cast<std::size_t>(Pick(random_, {40, 40, 20}))];
                a.targetX = std::round(std::clamp(a.targetX + Gauss(sigma), 0.0f, 1079.0f));
            }
            break;
        case 4:
            if (c.actions.size() > 1) {  // two neighbours change places
                const auto i = static_cast<std::size_t>(random_.Range(0, static_cast<int>(c.actions.size()) - 1));
                // Each action takes its gap with it, so the pauses change places as well.
                std::swap(c.actions[i], c.actions[i + 1]);
            }
            break;
        case 5:
            if (!strokes.empty()) {
                Action& a = c.actions[one(strokes)];
                const int gap = a.gap;
                a = RandomStroke(reach_.InkPixels() * random_.Range(0.3f, 1.0f));
                // The new stroke keeps the old one's wait and its place in the order.
                a.gap = gap;
            }
            break;
        case 6:
            if (strokes.size() < static_cast<std::size_t>(kMaxStrokes) && random_.Value() < 0.6f) {
                Action a = RandomStroke(reach_.InkPixels() * random_.Range(0.2f, 0.6f));
                a.gap = RandomGap(false);
                // The position may be one past the last action, which appends.
                c.actions.insert(c.actions.begin() + random_.Range(0, static_cast<int>(c.actions.size()) + 1), std::move(a));
            } else if (strokes.size() > 1) {
                // Reached only with two strokes or more, so this change never takes the last one
                // away.
                c.actions.erase(c.actions.begin() + static_cast<std::ptrdiff_t>(one(strokes)));
            }
            break;
        case 7:
            if (reach_.HasGravityButton()) {
                // With no press one is added, with three or more one is removed, and in between it
                // is an even chance.
                if (presses.empty() || (presses.size() < 3 && random_.Value() < 0.5f)) {
                    Action a = RandomPress();
                    a.gap = RandomGap(false);
                    c.actions.insert(c.actions.begin() + random_.Range(0, static_cast<int>(c.actions.size()) + 1), a);
                } else {
                    c.actions.erase(c.actions.begin() + static_cast<std::ptrdiff_t>(one(presses)));
                }
            }
            break;
        default:
            if (!reach_.Targets().pins.empty()) {
                if (pulls.empty() || random_.Value() < 0.5f) {
                    // Any pin may be drawn, including one already pulled; BuildTimeline starts
                    // that pull where the handle was left.
                    Action a = RandomPull(random_.Range(0, static_cast<int>(reach_.Targets().pins.size())));
                    a.gap = RandomGap(false);
                    c.actions.insert(c.actions.begin() + random_.Range(0, static_cast<int>(c.actions.size()) + 1), a);
                } else {
                    c.actions.erase(c.actions.begin() + static_cast<std::ptrdiff_t>(one(pulls)));
                }
            }
            break;
    }
}

Candidate CandidateSampler::Mutate(const Candidate& base) {
    Candidate c = base;
    // Stops at the first result that differs from `base`. Two changes can cancel out, as when the
    // same neighbours swap twice, so after eight attempts the copy may still equal `base`.
    for (int attempt = 0; attempt < 8 && c == base; ++attempt) {
        const int changes = random_.Value() < 0.35f ? 2 : 1;
        for (int i = 0; i < changes; ++i) MutateOnce(c);
    }
    return c;
}

}  // namespace app::solve
