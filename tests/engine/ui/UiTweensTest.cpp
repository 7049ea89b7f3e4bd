/*
 * Starts tween shortcuts on real UI components, runs a known number of frames and reads the value
 * back from the component the tween writes. One test drives a table of shortcuts in turn over the
 * same panel and label, so a row may begin where an earlier row left the value. The other shakes a
 * position and wants the exact starting point back.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"

#include <functional>

namespace {

using engine::RectTransform;
using engine::Vec2;
namespace tween = engine::tween;

class UiTweens : public uitest::UiTest {};

TEST_F(UiTweens, EachShortcutReachesHalfwayAndItsEnd) {
    // Anchors at (0, 0), position (100, 100) and size (100, 100) are the values the first rows of
    // the table start from.
    RectTransform& rt = Rect("Panel", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100}});
    auto& image = rt.GetGameObject().AddComponent<engine::Image>();
    RectTransform& labelRt = Rect("Label", &rt);
    auto& label = labelRt.GetGameObject().AddComponent<engine::UiText>();
    image.SetFillAmount(0.0f);

    // The tween is made by a function so that it starts when its row is reached; made while the
    // table is built, all of them would run at once. The from value is used just for the expected
    // midpoint, as the shortcuts take an end value and no start.
    struct Case {
        const char* name;
        std::function<engine::TweenHandle()> start;
        std::function<float()> read;
        float from, to;
    };
    // Row order matters. The first row leaves the position at (300, 500), which is where the x row
    // (300 to 0) and the y row (500 to 100) begin. The size row comes before the anchor rows
    // because, with both anchors at one point, the height equals the size delta; once they spread,
    // the parent's size counts too.
    const Case cases[] = {
        {"anchored position", [&] { return tween::DoAnchorPos(rt, {300, 500}, 0.1f); }, [&] { return rt.GetAnchoredPosition().y; }, 100, 500},
        {"anchored x", [&] { return tween::DoAnchorPosX(rt, 0, 0.1f); }, [&] { return rt.GetAnchoredPosition().x; }, 300, 0},
        {"anchored y", [&] { return tween::DoAnchorPosY(rt, 100, 0.1f); }, [&] { return rt.GetAnchoredPosition().y; }, 500, 100},
        {"size delta", [&] { return tween::DoSizeDelta(rt, {100, 300}, 0.1f); }, [&] { return rt.GetRect().height; }, 100, 300},
        {"anchor max", [&] { return tween::DoAnchorMax(rt, {1, 1}, 0.1f); }, [&] { return rt.GetAnchorMax().x; }, 0, 1},
        {"anchor min", [&] { return tween::DoAnchorMin(rt, {0.5f, 0.5f}, 0.1f); }, [&] { return rt.GetAnchorMin().y; }, 0, 0.5f},
        {"image alpha", [&] { return tween::DoFade(image, 0.0f, 0.1f); }, [&] { return image.GetAlpha(); }, 1, 0},
        {"label alpha", [&] { return tween::DoFade(label, 0.5f, 0.1f); }, [&] { return label.GetAlpha(); }, 1, 0.5f},
        {"colour", [&] { return tween::DoColor(label, {0, 1, 0, 1}, 0.1f); }, [&] { return label.GetColor().r; }, 1, 0},
        {"fill", [&] { return tween::DoFillAmount(image, 0.6f, 0.1f); }, [&] { return image.GetFillAmount(); }, 0, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Linear easing makes half the time half the distance: after 3 of 6 frames the first row's
        // y is (100 + 500) / 2 = 300. Another curve could pass the middle at a different value.
        c.start().SetEase(engine::Ease::Linear);
        engine.RunFrames(3);
        // The midpoint depends on summed frame times and gets a wider tolerance than the end
        // value.
        EXPECT_NEAR(c.read(), (c.from + c.to) * 0.5f, 1e-3f);
        engine.RunFrames(3);
        EXPECT_NEAR(c.read(), c.to, 1e-5f) << "6 frames are 0.1 s";
    }
}

TEST_F(UiTweens, AShakeOfTheAnchoredPositionEndsWhereItStarted) {
    RectTransform& rt = Rect("Count", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}});
    // Auto-kill is switched off so that the finished tween stays and its handle can still answer
    // IsComplete below.
    auto shake = tween::DoShakeAnchorPos(rt, 0.5f, 12.0f, 10, 45.0f, false, true).SetAutoKill(false);
    // Ten frames are about 0.17 s of the 0.5 s shake, so it is still under way. The 30 frames that
    // follow bring the total to about 0.67 s, past its end.
    engine.RunFrames(10);
    EXPECT_NE(rt.GetAnchoredPosition(), (Vec2{10, 20}));
    engine.RunFrames(30);
    // Compared exactly: the shake has to put the start position back, not stop close to it.
    EXPECT_EQ(rt.GetAnchoredPosition(), (Vec2{10, 20}));
    EXPECT_TRUE(shake.IsComplete());
}

}  // namespace
