#pragma once
// The hint button of a level: a press draws the first stroke of the level's
// recorded solution (assets/solutions/NNN.json for build index NNN) as a ghost
// that fades out. The ghost costs no ink and is not solid. The first level
// teaches drawing with its own hand, so the button hides itself there.
// A level without a recorded solution asks the program's hint search (a solver
// beside the game): the "?" reads "..." while it looks, then the first stroke
// of what it found shows as the ghost, or a note says nothing was found.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include "game/ui/HintSearch.h"

#include <filesystem>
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

    static constexpr const char* kNothingFound = "No hint found";
    static constexpr const char* kSearching = "...";

    // Draws the ghost; a press while one fades starts it again. A level without
    // a recorded solution asks the hint search (or, with none, shows nothing).
    void ShowHint();
    // The same from a solution already read (a level tool, a test); it becomes the level's hint.
    void ShowHintFrom(const engine::TouchTimeline& solution);
    // A level outside the build (a saved level of the player's) keeps its
    // solution beside it: the hint reads that file instead, and asks the
    // search only when the file is missing or bad.
    void UseSolutionFile(std::filesystem::path file) { solutionFile_ = std::move(file); }

    // The ghost on screen, or empty.
    [[nodiscard]] engine::Handle<HintStroke> Ghost() const { return ghost_; }
    // A hint search asked and not yet answered.
    [[nodiscard]] bool Waiting() const { return waiting_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Reads the level's solution once; false when there is no stroke to show.
    [[nodiscard]] bool ReadFirstStroke();
    // The first finger-down to finger-up run of touch 0 of `solution`, in world points.
    void TakeFirstStroke(const engine::TouchTimeline& solution);
    void DrawGhost();
    [[nodiscard]] HintLevel ThisLevel() const;
    void AskSearch();
    // The button's "?" reads kSearching while a search runs.
    void ShowSearching(bool searching);
    void SayNothingFound();

    engine::Color ghostColor{1.0f, 1.0f, 1.0f, 0.55f};
    float ghostWidth = 0.1f;           // world units, as a drawn line
    float fadeDurationInSecs = 2.0f;
    int sortingOrder = 1;

    std::vector<engine::Vec3> stroke_;  // read on the first press
    std::filesystem::path solutionFile_;  // empty: assets/solutions/NNN.json
    bool strokeRead_ = false;
    engine::Handle<HintStroke> ghost_;
    bool waiting_ = false;
};

}  // namespace VornGames
