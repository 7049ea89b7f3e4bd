#pragma once
// The engine's input: touches, the pointer and its buttons, the "Mouse X"
// axis, the multi-touch switch and the press hook. Read once a frame in step 1
// from the installed source (SDL window events or a scripted timeline); every
// query below answers for the current frame. One per engine, no globals:
// reach it with `Input::Of(engine)`. A UI subsystem that reads it must be
// added after it, since subsystems run in the order they were added.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputSink.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/TouchRecorder.h"
#include "engine/input/TouchSource.h"
#include "engine/input/TouchTracker.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

class Input final : public Subsystem {
public:
    // "Mouse X" / "Mouse Y" are the pointer's movement this frame in logical
    // pixels times this, about what a desktop mouse axis gives for a flick.
    // The jump onto a finger that lands is not movement: 0 in a Began frame.
    static constexpr float kMouseAxisScale = 0.1f;

    // The engine's input; a missing one is a set-up bug and throws logic_error.
    [[nodiscard]] static Input& Of(const Engine& engine);

    // Replaces the source; without one the input reads nothing (headless).
    void SetSource(std::unique_ptr<TouchSource> source) { source_ = std::move(source); }
    template <class S, class... A>
    S& UseSource(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        source_ = std::move(s);
        return ref;
    }
    [[nodiscard]] TouchSource* GetSource() const { return source_.get(); }

    // ---- touches (logical pixels 1080 x 2340, origin bottom left, y up) ----
    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.Touches().size()); }
    // In finger id order; an index outside 0 .. TouchCount()-1 throws out_of_range.
    [[nodiscard]] const Touch& GetTouch(int index) const;
    [[nodiscard]] std::span<const Touch> Touches() const { return touches_.Touches(); }
    // On by default. Off: only the first finger down counts (see TouchTracker).
    [[nodiscard]] bool MultiTouchEnabled() const { return touches_.MultiTouch(); }
    void SetMultiTouchEnabled(bool enabled) { touches_.SetMultiTouch(enabled); }

    // ---- pointer: follows touch 0, or a mouse hovering with no touch ----
    [[nodiscard]] Vec3 MousePosition() const { return {pointer_.Position().x, pointer_.Position().y, 0.0f}; }
    // Button 0 is touch 0 (the left mouse button is touch 0), 1 secondary, 2 middle.
    [[nodiscard]] bool GetMouseButtonDown(int button) const { return pointer_.Down(button); }
    [[nodiscard]] bool GetMouseButton(int button) const { return pointer_.Held(button); }
    [[nodiscard]] bool GetMouseButtonUp(int button) const { return pointer_.Up(button); }
    // "Mouse X" or "Mouse Y"; another name logs an error once and reads 0.
    [[nodiscard]] float GetAxis(std::string_view axis) const;

    // ---- press hook ----
    // Asked with the pointer's screen point in the frame the primary button
    // goes down; every component of each active object it returns gets
    // OnMouseDown, in the order returned. The app wires it to the physics
    // queries through the main camera (nearest 2D and 3D collider).
    using PressQuery = std::function<std::vector<Handle<GameObject>>(Vec2 screenPoint)>;
    void SetPressQuery(PressQuery query) { pressQuery_ = std::move(query); }

    // ---- recording (`--record FILE`) ----
    TouchRecorder& StartRecording();
    void StopRecording() { recorder_.reset(); }
    [[nodiscard]] TouchRecorder* GetRecorder() { return recorder_ ? &*recorder_ : nullptr; }

    // The raw feed, for code that reports input between frames by hand.
    [[nodiscard]] InputSink Sink() { return {touches_, pointer_}; }

    void OnInput(Engine& engine) override;

private:
    void NotifyPress();

    TouchTracker touches_;
    PointerTracker pointer_;
    std::unique_ptr<TouchSource> source_;
    PressQuery pressQuery_;
    std::optional<TouchRecorder> recorder_;
    mutable std::vector<std::string> unknownAxes_;  // reported once each
};

}  // namespace engine
