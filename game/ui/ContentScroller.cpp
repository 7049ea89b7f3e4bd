#include "game/ui/ContentScroller.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForCompletion.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/LeaderboardRows.h"
#include "game/ui/UIRankSlotsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace VornGames {
namespace {

// When the rank text changes colour, as fractions of the scroll.
struct RankFlash {
    float at;
    engine::Color color;
};
constexpr RankFlash kFlashes[] = {
    {0.05f, {0.0f, 1.0f, 0.0f, 1.0f}},
    {0.5f, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
    {0.9f, {1.0f, 0.0f, 0.0f, 1.0f}},
    {0.95f, {1.0f, 1.0f, 1.0f, 1.0f}},
};

}  // namespace

int ContentScroller::LowestRank() const {
    const auto* slots = GetEngine().FindObjectOfType<UIRankSlotsManager>();
    return slots ? slots->LowestRank() : 0;
}

void ContentScroller::Start() {
    const auto* slots = GetEngine().FindObjectOfType<UIRankSlotsManager>();
    if (slots && slots->IsInitialised()) PutListAtStart();
    else Measure();
}

void ContentScroller::Measure() {
    slotHeight = SlotTemplateHeight(GetEngine());
    if (const engine::RectTransform* content = contentRectTransform.Get(); content && slotHeight > 0.0f)
        offSet = std::fabs(slotHeight * std::ceil(content->GetRect().height / slotHeight * 0.5f));
}

// The list starts where the scroll's formula puts the old rank: for old ranks
// of 4 and up that is where the rows were laid out; for 1 to 3 it is higher,
// with the row of rank 4 level with the player's row, which the drop then leaves.
// Measured here too, for a list built after this component's first frame.
void ContentScroller::PutListAtStart() {
    if (placed_) return;
    placed_ = true;
    Measure();
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    engine::Vec2 p = content->GetAnchoredPosition();
    p.y = CalculateEndValue(LowestRank() - 3) + offSet;
    content->SetAnchoredPosition(p);
}

float ContentScroller::CalculateEndValue(int rank) const {
    const int r = rank > 4 ? rank : 4;  // the ranks 1 to 3 are reached by the drop into place
    return -std::fabs(slotHeight * static_cast<float>(static_cast<long long>(LowestRank()) - r));
}

engine::Routine ContentScroller::PlayContentScrollAnimation(engine::Handle<engine::UiText> playerRankText, int rank) {
    return RunHostedBy(engine::Handle<engine::Component>(this), ScrollAnimation(playerRankText, rank));
}

engine::Routine ContentScroller::ScrollAnimation(engine::Handle<engine::UiText> playerRankText, int rank) {
    PutListAtStart();
    const float e = CalculateEndValue(rank);
    StartRoutine(TextScramble(playerRankText, rank, tweenerDurationInSecs));
    const float d = tweenerDurationInSecs;
    engine::TweenHandle sequence = engine::Tweens::Of(GetEngine()).NewSequence();
    if (engine::RectTransform* content = contentRectTransform.Get())
        sequence.Append(engine::tween::DoAnchorPosY(*content, e + offSet, d).SetEase(curve));
    for (const RankFlash& flash : kFlashes) {
        sequence.InsertCallback(flash.at * d, [playerRankText, color = flash.color] {
            if (engine::UiText* label = playerRankText.Get()) label->SetColor(color);
        });
    }
    co_await engine::WaitForCompletion(sequence);
    co_await engine::WaitForSeconds{timeToWaitAfterScrollTweenerEnded};
}

engine::Routine ContentScroller::TextScramble(engine::Handle<engine::UiText> label, int finalRank, float duration) {
    const double startingRank = static_cast<double>(LowestRank()) - 3.0;
    co_await engine::WaitForSeconds{0.1f};
    // A counter of no duration jumps to its end (1 / 0 would make every step NaN).
    if (duration > 0.0f) {
        const float k = 1.0f / duration;
        float countdown = 0.0f;
        while (countdown <= duration) {
            const double t = std::clamp(static_cast<double>(curve.Evaluate(countdown * k)), 0.0, 1.0);
            const double shown = std::ceil(startingRank + (static_cast<double>(finalRank) - startingRank) * t);
            if (engine::UiText* text = label.Get()) text->SetText(std::to_string(static_cast<long long>(shown)));
            countdown += GetEngine().GetTime().deltaTime;
            co_await engine::NextFrame{};
        }
    }
    if (engine::UiText* text = label.Get()) text->SetText(std::to_string(finalRank));
}

}  // namespace VornGames
