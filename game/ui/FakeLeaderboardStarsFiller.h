#pragma once
// The three-star strip of the leaderboard screen, filled at the level's end to
// the stars earned: 0.309 shows one star, 0.706 two, 1 all three. The star
// icons over the strip (`starIcons`, star 1 to 3, drawn dim) turn
// `earnedColor` one by one as the fill passes them, for the earned stars only.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <vector>

namespace VornGames {

class LevelCompletionSuccessManager;

class FakeLeaderboardStarsFiller : public engine::Component {
public:
    static constexpr float firstStarFillAmount = 0.309f;
    static constexpr float secondStarFillAmount = 0.706f;
    static constexpr float thirdStarFillAmount = 1.0f;

    static void Reflect(engine::TypeBuilder<FakeLeaderboardStarsFiller>& t) {
        t.Field("starImage", &FakeLeaderboardStarsFiller::starImage)
            .Field("starFillDuration", &FakeLeaderboardStarsFiller::starFillDuration)
            .Field("starIcons", &FakeLeaderboardStarsFiller::starIcons)
            .Field("earnedColor", &FakeLeaderboardStarsFiller::earnedColor);
    }

    // Fills the strip to the stars earned; called once, right after the screen shows.
    void FillFakeLeaderboardCanvasStars();

protected:
    void Awake() override;

private:
    void FillStarTween(float fillAmount);
    void LightEarnedIcons(int earned);

    engine::Handle<engine::Image> starImage;  // its fill amount is animated
    float starFillDuration = 0.0f;
    std::vector<engine::Handle<engine::Image>> starIcons;  // star 1, 2, 3
    engine::Color earnedColor{1.0f, 0.835f, 0.29f, 1.0f};  // gold
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
};

}  // namespace VornGames
