#pragma once
// Swipes, taps and two kinds of sideways movement for a player object.
//
// Every frame the manager clears and sets the static flags (Tap, SwipeLeft,
// SwipeRight, SwipeUp, SwipeDown): a press sets Tap, and a pointer held more
// than 100 pixels from where it went down is one swipe (the longer axis wins;
// a tie is vertical), after which the press is forgotten, so one press makes at
// most one swipe. Code that runs after it in the frame reads this frame's flags.
//
// SwipeToMoveInput moves the player one lane per accepted swipe, within the
// limits, as a short routine that blocks further swipes until it ends;
// HoldToMoveHorizontalInput follows a sliding finger (or a held mouse).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/utils/EngineInstance.h"

namespace VornGames::InputSystem {

class InputManager : public engine::Component {
public:
    static constexpr float kSwipeThreshold = 100.0f;   // pixels; more than this is a swipe
    static constexpr float kSlideAxisScale = 5.0f;     // a finger's x movement to the axis, per screen width

    static void Reflect(engine::TypeBuilder<InputManager>&) {}

    // The first manager created and still alive, or empty.
    [[nodiscard]] static engine::Handle<InputManager> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<InputManager>::In(engine);
    }

    // This frame's gestures, one set per engine: set by the engine's manager, read by anyone.
    struct Gestures {
        bool Tap = false;
        bool SwipeLeft = false;
        bool SwipeRight = false;
        bool SwipeUp = false;
        bool SwipeDown = false;
    };
    [[nodiscard]] static const Gestures& Flags(engine::Engine& engine) { return engine.Local<Gestures>(); }

    // Starts a lane move on an accepted right or left swipe: one `unitDistance`
    // along x over `duration` seconds, while the lane stays within
    // -|leftSwipeLimit| .. +|rightSwipeLimit|. Nothing while a move runs.
    void SwipeToMoveInput(engine::Transform& playerPosition, float unitDistance, float duration,
                          float leftSwipeLimit, float rightSwipeLimit);
    // The player's position moved by this frame's slide, x clamped to minX..maxX.
    [[nodiscard]] engine::Vec3 HoldToMoveHorizontalInput(engine::Transform& playerTransform, float minX, float maxX,
                                                         float xSpeed);

    [[nodiscard]] bool IsMoving() const { return isMoving; }
    [[nodiscard]] int SwipeCount() const { return swipeCount; }

    void Awake() override;
    void Update() override;

private:
    void DetectSwipes();
    void ResetSwipe();
    void StartFollowing(engine::Vec2 at);
    engine::Routine MoveHorizontalRoutine(engine::Handle<engine::Transform> playerTransform, float totalDuration,
                                          engine::Vec3 direction);

    bool isDragging = false;
    engine::Vec2 startTouch{};
    engine::Vec2 swipeDelta{};
    int swipeCount = 0;
    bool isMoving = false;
    float _lastTouchedX = 0.0f;
};

}  // namespace VornGames::InputSystem
