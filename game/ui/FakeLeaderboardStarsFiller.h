#pragma once
// The three-star strip of the leaderboard screen, filled at the level's end to
// the stars earned: 0.309 shows one star, 0.706 two, 1 all three.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace VornGames {

class LevelCompletionSuccessManager;

class FakeLeaderboardStarsFiller : public engine::Component {
public:
    static constexpr float firstStarFillAmount = 0.309f;
    static constexpr float secondStarFillAmount = 0.706f;
    static constexpr float thirdStarFillAmount = 1.0f;

    static void Reflect(engine::TypeBuilder<FakeLeaderboardStarsFiller>& t) {
        t.Field("starImage", &FakeLeaderboardStarsFiller::starImage)
            .Field("starFillDuration", &FakeLeaderboardStarsFiller::starFillDuration);
    }

    // Fills the strip to the stars earned; called once, right after the screen shows.
    void FillFakeLeaderboardCanvasStars();

protected:
    void Awake() override;

private:
    void FillStarTween(float fillAmount);

    engine::Handle<engine::Image> starImage;  // its fill amount is animated
    float starFillDuration = 0.0f;
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
};

}  // namespace VornGames
