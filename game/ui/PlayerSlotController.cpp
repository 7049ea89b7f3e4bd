/*
 * Animates the player's row to its new rank: lift, scroll, drop onto the row holding that rank,
 * shrink, then push the rows from there down by one. The row arrives through the
 * UIRankSlotsManager event, so this component must be enabled before that event fires, and without
 * a row the animation ends at once. Each step waits for the one before it. Handles are fetched
 * again after waits, since the objects behind them can disappear while tweens run.
 */
#include "game/ui/PlayerSlotController.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForCompletion.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/LeaderboardRows.h"
#include "game/ui/UIRankSlot.h"
#include "game/ui/UIRankSlotsManager.h"

#include <string>

namespace VornGames {

void PlayerSlotController::Awake() { contentScroller = GetEngine().FindObjectOfType<ContentScroller>(); }

void PlayerSlotController::OnEnable() {
    if (auto* slots = GetEngine().FindObjectOfType<UIRankSlotsManager>())
        slotCreated_ = slots->OnPlayerRankSlotCreated().SubscribeScoped(this, &PlayerSlotController::PlayerRankSlotCreated);
}

// Ends the subscription if the row never came; otherwise the handler has already ended it.
void PlayerSlotController::OnDisable() { slotCreated_.End(); }

void PlayerSlotController::Start() { slotHeight = SlotTemplateHeight(GetEngine()); }

void PlayerSlotController::PlayerRankSlotCreated(engine::RectTransform& row) {
    playerRankSlotRectTransform = &row;
    if (const auto* slot = row.GetGameObject().GetComponent<UIRankSlot>()) playerRankSlotRankDisplayText = slot->RankText();
    slotCreated_.End();  // handled once
}

engine::Routine PlayerSlotController::StartPlacementAnimation(int finalRank) {
    // Hosted on this component, so disabling or destroying it stops the animation even when
    // another component is waiting on it.
    return RunHostedBy(engine::Handle<engine::Component>(this), PlacementAnimation(finalRank));
}

engine::Routine PlayerSlotController::PlacementAnimation(int finalRank) {
    engine::RectTransform* row = playerRankSlotRectTransform.Get();
    if (!row) co_return;
    const float duration = scaleTweenerDurationInSecs;
    if (ContentScroller* scroller = contentScroller.Get()) scroller->PutListAtStart();
    // Lift.
    co_await engine::WaitForCompletion(engine::tween::DoScale(*row, scaleTweenerEndValue, duration));
    // Scroll.
    if (ContentScroller* scroller = contentScroller.Get())
        co_await scroller->PlayContentScrollAnimation(playerRankSlotRankDisplayText, finalRank);
    // Drop into place, onto the row that holds the new rank.
    row = playerRankSlotRectTransform.Get();
    engine::RectTransform* content = contentRectTransform.Get();
    if (!row || !content) co_return;
    row->SetParent(content, true);
    // Last place keeps the indices of the other rows unchanged and lets the final step leave this
    // row out by its position.
    row->SetAsLastSibling();
    // Rows are found by object name, which is the rank as text: rank 12 looks for a child named
    // "12".
    const int target = FindChildIndex(*content, std::to_string(finalRank));
    if (target >= 0) {
        auto* targetRow = dynamic_cast<engine::RectTransform*>(&content->GetChild(target));
        co_await ReconvertPlayerSlotRectTransform(targetRow);
    }
    // Shrink back (where it is, when no row had the new rank).
    row = playerRankSlotRectTransform.Get();
    if (!row) co_return;
    co_await engine::WaitForCompletion(engine::tween::DoScale(*row, 1.0f, duration));
    // Make room.
    content = contentRectTransform.Get();
    // The end index is exclusive and is the player's own row: with 11 children and target 4, rows
    // 4 to 9 move and row 10 stays.
    if (target >= 0 && content) MoveDownEverySlotUnderPlayerSlot(target, content->ChildCount() - 1);
}

engine::Routine PlayerSlotController::ReconvertPlayerSlotRectTransform(engine::Handle<engine::RectTransform> rt) {
    engine::RectTransform* row = playerRankSlotRectTransform.Get();
    const engine::RectTransform* onto = rt.Get();
    if (!row || !onto) co_return;
    const float d = scaleTweenerDurationInSecs;
    engine::TweenHandle sequence = engine::Tweens::Of(GetEngine()).NewSequence();
    // Anchors, position and size change together, because an anchored position only means the same
    // place once the anchors match.
    sequence.Append(engine::tween::DoAnchorMax(*row, onto->GetAnchorMax(), d))
        .Join(engine::tween::DoAnchorMin(*row, onto->GetAnchorMin(), d))
        .Join(engine::tween::DoAnchorPos(*row, onto->GetAnchoredPosition(), d))
        .Join(engine::tween::DoSizeDelta(*row, onto->GetSizeDelta(), d));
    co_await engine::WaitForCompletion(sequence);
}

void PlayerSlotController::MoveDownEverySlotUnderPlayerSlot(int startIndex, int endIndex) {
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    // Begins with the target row itself, which the player's row now covers. The second bound
    // guards against an end index beyond the children.
    for (int i = startIndex; i < endIndex && i < content->ChildCount(); ++i) {
        engine::Transform& child = content->GetChild(i);
        // Relative, so each row drops one slot height from where it stands. Nothing waits for
        // these tweens, and a slot height of 0 leaves the rows in place while their ranks still
        // change.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(&child))
            engine::tween::DoAnchorPosY(*rt, -slotHeight, otherRankSlotMoveDownDurationInSecs).SetRelative();
        if (auto* slot = child.GetGameObject().GetComponent<UIRankSlot>()) slot->DecreaseRankByOne();
    }
}

}  // namespace VornGames
