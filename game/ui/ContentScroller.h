#pragma once
// Scrolls the leaderboard's list down under the player's row while the row's
// rank counts from the old rank to the new one and flashes green, yellow, red
// and white. The scroll ends with the row of the new rank (or of rank 4, for
// the ranks 1 to 3 that the drop into place reaches) level with the player's row.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

namespace VornGames {

class ContentScroller : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ContentScroller>& t) {
        t.Field("curve", &ContentScroller::curve)
            .Field("contentRectTransform", &ContentScroller::contentRectTransform)
            .Field("tweenerDurationInSecs", &ContentScroller::tweenerDurationInSecs)
            .Field("timeToWaitAfterScrollTweenerEnded", &ContentScroller::timeToWaitAfterScrollTweenerEnded);
    }

    // The scroll and the rank counter on `playerRankText`, then the pause after
    // it; runs on this component and ends when all of it is done.
    [[nodiscard]] engine::Routine PlayContentScrollAnimation(engine::Handle<engine::UiText> playerRankText, int rank);

    // Puts the list where the climb from the old rank starts (once; later calls
    // do nothing). The first frame does it when the rows are built by then, and
    // the player's row does it before its lift otherwise.
    void PutListAtStart();

    [[nodiscard]] float SlotHeight() const { return slotHeight; }
    [[nodiscard]] float OffSet() const { return offSet; }

    // First frame: the row height and the offset (half the list's height, in
    // whole rows), and the list put at its start once the rows are built.
    void Start() override;

private:
    [[nodiscard]] engine::Routine ScrollAnimation(engine::Handle<engine::UiText> playerRankText, int rank);
    [[nodiscard]] engine::Routine TextScramble(engine::Handle<engine::UiText> label, int finalRank, float duration);
    [[nodiscard]] float CalculateEndValue(int rank) const;
    [[nodiscard]] int LowestRank() const;
    void Measure();

    engine::AnimationCurve curve;
    engine::Handle<engine::RectTransform> contentRectTransform;
    float tweenerDurationInSecs = 0.0f;
    float timeToWaitAfterScrollTweenerEnded = 0.0f;
    float slotHeight = 0.0f;
    float offSet = 0.0f;
    bool placed_ = false;
};

}  // namespace VornGames
