#pragma once
// One-line helpers for player scripts: delayed calls, rich-text wrappers, log
// operations with a coloured prefix, and the movement input of the gesture
// and joystick kit. All static.

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Engine;
class Object;
class Transform;
}  // namespace engine

class VornUtility {
public:
    VornUtility() = delete;

    // ---- delayed calls ----
    // Runs `funtionToDelay` once, `delayDuration` scaled seconds from now, on a
    // routine of the engine's delay host (the level's GameManager); without one the
    // call is dropped, and it never runs if that host goes first (a scene load).
    static void FunctionDelayer(engine::Engine& engine, std::function<void()> funtionToDelay, float delayDuration);
    // Makes `host` the component whose routines run the delayed calls of its engine.
    // The level's GameManager does this when it takes its place.
    static void HostDelayedCalls(engine::Component& host);

    // ---- rich text (the text labels' tags) ----
    // "<color=" + color + "> " + text + "</color>": note the space after the opening tag.
    [[nodiscard]] static std::string Color(std::string_view myString, std::string_view color);
    [[nodiscard]] static std::string Bold(std::string_view myString);
    [[nodiscard]] static std::string Italic(std::string_view myString);

    // ---- log operations: they build their prefix and write nothing ----
    static void Log(const engine::Object* myObj, std::string_view msg);
    static void LogSuccess(const engine::Object* myObj, std::string_view msg);
    static void LogError(const engine::Object* myObj, std::string_view msg);

    // ---- movement input ----
    // The joystick's direction as a unit vector turned by the main camera's yaw
    // (zero while the knob rests, or with no joystick: an error line); with
    // `canRotate` the player faces it.
    [[nodiscard]] static engine::Vec2 VornJoystickInput(engine::Transform& playerTransform, bool canRotate);
    // The input manager's sliding move; returns the new position (not applied).
    [[nodiscard]] static engine::Vec3 HoldToMoveHorizontalInput(engine::Transform& playerTransform, float minX,
                                                                float maxX, float xSpeed);
    // The input manager's swipe between lanes.
    static void SwipeToMoveInput(engine::Transform& playerTransform, float unitDistance, float duration,
                                 float leftSwipeLimit, float rightSwipeLimit);

private:
    enum class LogMethod { Information, Error };
    static void DoLog(LogMethod method, std::string_view prefix, const engine::Object* obj, std::string_view msg);
};
