/*
 * Turns the primary button and the first touch into per-frame gesture flags, and turns those flags
 * or a sliding finger into sideways movement. Update has to run before code that reads the flags,
 * since it wipes the last frame's set and then lets DetectSwipes fill in the new one.
 * SwipeToMoveInput reads the flags and starts MoveHorizontalRoutine, with isMoving as the lock
 * between them. HoldToMoveHorizontalInput uses neither flags nor lock: it reads the input itself
 * and returns a position for the caller to apply.
 */
#include "game/demos/InputManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace VornGames::InputSystem {

void InputManager::Awake() {
    engine::Handle<InputManager>& instance = VornGames::EngineInstance<InputManager>::In(GetEngine());
    // A slot already filled by a living manager is left alone, so a later one never displaces it.
    if (!instance) instance = engine::Handle<InputManager>(this);
}

void InputManager::Update() {
    GetEngine().Local<Gestures>() = {};
    DetectSwipes();
}

void InputManager::StartFollowing(engine::Vec2 at) {
    GetEngine().Local<Gestures>().Tap = true;
    isDragging = true;
    startTouch = at;
}

void InputManager::ResetSwipe() {
    startTouch = swipeDelta = {};
    isDragging = false;
}

void InputManager::DetectSwipes() {
    const engine::Input& input = engine::Input::Of(GetEngine());
    if (input.GetMouseButtonDown(0)) StartFollowing(input.MousePosition().XY());
    else if (input.GetMouseButtonUp(0)) ResetSwipe();
    if (input.TouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) StartFollowing(touch.position);
        else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) ResetSwipe();
    }
    // The distance is measured afresh each frame from the fixed start point, so a slow drag adds
    // up to a swipe just as a fast one does.
    swipeDelta = {};
    if (isDragging && input.GetMouseButton(0)) swipeDelta = input.MousePosition().XY() - startTouch;
    if (swipeDelta.Length() <= kSwipeThreshold) return;
    Gestures& flags = GetEngine().Local<Gestures>();
    // A drag of (120, 50) is 130 long, which passes the threshold of 100, and |120| > |50| makes
    // it SwipeRight.
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
        (swipeDelta.x < 0.0f ? flags.SwipeLeft : flags.SwipeRight) = true;
    } else {
        (swipeDelta.y < 0.0f ? flags.SwipeDown : flags.SwipeUp) = true;
    }
    // Forgetting the press here keeps the same drag from raising a second swipe on the next frame.
    ResetSwipe();
}

void InputManager::SwipeToMoveInput(engine::Transform& playerPosition, float unitDistance, float duration,
                                    float leftSwipeLimit, float rightSwipeLimit) {
    // Without this check two routines would write x at once, each aiming at a target worked out
    // from its own start.
    if (isMoving) return;
    const engine::Handle<engine::Transform> player(playerPosition);
    if (Flags(GetEngine()).SwipeRight) {
        // swipeCount is the current lane, 0 at the start and negative to the left. With a limit of
        // 2, right swipes take it to 1 and 2 and the third is refused. It changes when the move
        // starts, not when it lands.
        if (static_cast<float>(swipeCount) >= std::abs(rightSwipeLimit)) return;
        ++swipeCount;
        StartRoutine(MoveHorizontalRoutine(player, duration, {unitDistance, 0.0f, 0.0f}));
    }
    if (Flags(GetEngine()).SwipeLeft) {
        if (static_cast<float>(swipeCount) <= -std::abs(leftSwipeLimit)) return;
        --swipeCount;
        StartRoutine(MoveHorizontalRoutine(player, duration, {-unitDistance, 0.0f, 0.0f}));
    }
}

// Each step, starting at once, moves x by the elapsed share; the step after the
// last one puts the player exactly on the lane, so repeated moves never drift.
engine::Routine InputManager::MoveHorizontalRoutine(engine::Handle<engine::Transform> playerTransform,
                                                    float totalDuration, engine::Vec3 direction) {
    const engine::Vec3 start = playerTransform->GetPosition();
    const engine::Vec3 target = start + direction;
    float elapsed = 0.0f;
    while (elapsed < totalDuration) {
        // The player may be destroyed while the routine waits, so the pointer is fetched again
        // through the handle on every step.
        engine::Transform* player = playerTransform.Get();
        if (!player) break;
        isMoving = true;
        // With a duration of 0.5 and frames of 0.125 the shares are 0, 0.25, 0.5 and 0.75, and the
        // code after the loop supplies the last quarter. A duration of 0 skips the loop, and with
        // it the division, and moves the player at once.
        const float share = std::clamp(elapsed / totalDuration, 0.0f, 1.0f);
        const float x = start.x + (target.x - start.x) * share;
        engine::log::Infof("target X : {}", x);
        // y and z are read anew so that movement along them by other code during the slide is
        // kept.
        const engine::Vec3 now = player->GetPosition();
        player->SetPosition({x, now.y, now.z});
        elapsed += GetEngine().GetTime().deltaTime;
        co_await engine::NextFrame{};
    }
    if (engine::Transform* player = playerTransform.Get()) {
        const engine::Vec3 now = player->GetPosition();
        player->SetPosition({target.x, now.y, now.z});
    }
    isMoving = false;
}

engine::Vec3 InputManager::HoldToMoveHorizontalInput(engine::Transform& playerTransform, float minX, float maxX,
                                                     float xSpeed) {
    const engine::Input& input = engine::Input::Of(GetEngine());
    float axis = 0.0f;
    if (input.TouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) {
            // The first contact only records where the finger is; otherwise the jump from the
            // previous touch's last point would count as a slide.
            _lastTouchedX = touch.position.x;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            // Sliding a tenth of the logical width in one frame gives an axis of 0.5; at xSpeed 30
            // and a frame of 0.02 s that is 0.3 units.
            axis = (touch.position.x - _lastTouchedX) * kSlideAxisScale / static_cast<float>(engine::kLogicalWidth);
            _lastTouchedX = touch.position.x;
        }
    } else if (input.GetMouseButton(0)) {
        axis = input.GetAxis("Mouse X");
    }
    const engine::Vec3 p = playerTransform.GetPosition();
    // The clamp needs minX <= maxX, and applies even when nothing is pressed.
    const float x = std::clamp(p.x + axis * xSpeed * GetEngine().GetTime().deltaTime, minX, maxX);
    return {x, p.y, p.z};
}

}  // namespace VornGames::InputSystem
