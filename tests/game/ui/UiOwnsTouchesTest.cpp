// The UI owns its touches: a finger that goes down on a HUD button never
// draws, whatever the level's blocked bands (world units) say about the spot,
// even when it then drags far out over the level.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGeometry.h"
#include "game/input/Line.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// A finger down at (x, y), dragged 300 px towards the middle of the screen,
// then canceled (so no click fires and the level stays as it is).
std::string PressAndDrag(float x, float y) {
    const float tx = x + (540.0f - x) * 0.5f, ty = y + (1170.0f - y) * 0.3f;
    return fmt::format(R"({{"frames": [
        {{"frame": 0, "touches": [{{"id": 0, "phase": "Began", "x": {0}, "y": {1}}}]}},
        {{"frame": 1, "touches": [{{"id": 0, "phase": "Moved", "x": {2}, "y": {3}}}]}},
        {{"frame": 2, "touches": [{{"id": 0, "phase": "Moved", "x": {4}, "y": {5}}}]}},
        {{"frame": 3, "touches": [{{"id": 0, "phase": "Canceled", "x": {4}, "y": {5}}}]}}]}})",
                       x, y, (x + tx) * 0.5f, (y + ty) * 0.5f, tx, ty);
}

TEST(UiOwnsTouches, AGridOfPressesOverEveryHudButtonOfEveryLevelDrawsNoLine) {
    gametest::GameHarness game;
    const int scenes = game.Engine().SceneCount();
    for (int level = 2; level < scenes; ++level) {
        ASSERT_TRUE(game.LoadBuildIndex(level));
        game.RunFrames(2);
        std::vector<engine::ScreenRect> buttons;
        for (const engine::Button* button : game.Engine().FindObjectsOfType<engine::Button>())
            if (const auto* rt = button->GetGameObject().GetComponent<engine::RectTransform>())
                buttons.push_back(engine::ui::ScreenBounds(*rt));
        ASSERT_GE(buttons.size(), 4u) << "level " << level << ": the HUD's buttons";
        for (const engine::ScreenRect& r : buttons) {
            for (float fx : {0.08f, 0.5f, 0.92f}) {
                for (float fy : {0.08f, 0.5f, 0.92f}) {
                    const float x = r.x + r.width * fx, y = r.y + r.height * fy;
                    game.Play(PressAndDrag(x, y));
                    game.RunFrames(5);
                    EXPECT_TRUE(game.Engine().FindObjectsOfType<Line>().empty())
                        << "level " << level << ": a press at (" << x << ", " << y << ") drew a line";
                    if (HasFailure()) return;
                }
            }
        }
    }
}

}  // namespace
