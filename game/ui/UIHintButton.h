#pragma once
// The hint button of a level: a press draws the first stroke of the level's
// recorded solution (assets/solutions/NNN.json for build index NNN) as a ghost
// that fades out. The ghost costs no ink and is not solid. The first level
// teaches drawing with its own hand, so the button hides itself there.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace engine {
class TouchTimeline;
}

namespace VornGames {

class HintStroke;

class UIHintButton : public engine::Component {
public:
    static constexpr int kFirstLevelWithHint = 3;  // build index

    static void Reflect(engine::TypeBuilder<UIHintButton>& t) {
        t.Field("ghostColor", &UIHintButton::ghostColor)
            .Field("ghostWidth", &UIHintButton::ghostWidth)
            .Field("fadeDurationInSecs", &UIHintButton::fadeDurationInSecs)
            .Field("sortingOrder", &UIHintButton::sortingOrder);
        t.Action("ShowHint", &UIHintButton::ShowHint);
    }

    // Draws the ghost; a press while one fades starts it again. A level without
    // a recorded solution shows nothing (logged once).
    void ShowHint();
    // The same from a solution already read (a level tool, a test); it becomes the level's hint.
    void ShowHintFrom(const engine::TouchTimeline& solution);

    // The ghost on screen, or empty.
    [[nodiscard]] engine::Handle<HintStroke> Ghost() const { return ghost_; }

protected:
    void Awake() override;

private:
    // Reads the level's solution once; false when there is no stroke to show.
    [[nodiscard]] bool ReadFirstStroke();
    // The first finger-down to finger-up run of touch 0 of `solution`, in world points.
    void TakeFirstStroke(const engine::TouchTimeline& solution);
    void DrawGhost();

    engine::Color ghostColor{1.0f, 1.0f, 1.0f, 0.55f};
    float ghostWidth = 0.1f;           // world units, as a drawn line
    float fadeDurationInSecs = 2.0f;
    int sortingOrder = 1;

    std::vector<engine::Vec3> stroke_;  // read on the first press
    bool strokeRead_ = false;
    engine::Handle<HintStroke> ghost_;
};

}  // namespace VornGames
