#pragma once
// SDL events to finger and pointer reports, one small function per kind.
// Fingers get the lowest free id, as on a phone; the left mouse button is a
// finger too, so a desktop plays like a touch screen. Events SDL made up from
// the other kind (mouse from touch, touch from mouse) are skipped, so nothing
// counts twice.

#include "engine/input/InputSink.h"
#include "engine/input/WindowMapping.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace engine {

class SdlEventConverter {
public:
    explicit SdlEventConverter(WindowMapping mapping = {}) : mapping_(std::move(mapping)) {}
    void SetMapping(WindowMapping mapping) { mapping_ = std::move(mapping); }

    // True when the event was input and went to `sink`.
    bool Apply(const SDL_Event& event, InputSink& sink);

    // Logical point, y up, of a window point / of a finger's window fraction.
    [[nodiscard]] Vec2 FromWindow(Vec2 windowPoint) const;
    [[nodiscard]] Vec2 FromFinger(Vec2 fraction) const;

private:
    struct FingerKey {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        int id = 0;
    };
    void OnFingerDown(const SDL_TouchFingerEvent& e, InputSink& sink);
    void OnFingerMotion(const SDL_TouchFingerEvent& e, InputSink& sink);
    void OnFingerUp(const SDL_TouchFingerEvent& e, InputSink& sink);
    void OnMouseButtonDown(const SDL_MouseButtonEvent& e, InputSink& sink);
    void OnMouseButtonUp(const SDL_MouseButtonEvent& e, InputSink& sink);
    void OnMouseMotion(const SDL_MouseMotionEvent& e, InputSink& sink);
    [[nodiscard]] int LowestFreeId() const;
    [[nodiscard]] const FingerKey* FindFinger(const SDL_TouchFingerEvent& e) const;

    WindowMapping mapping_;
    std::vector<FingerKey> fingers_;  // SDL fingers that are down, with our ids
    int mouseFinger_ = -1;            // our id of the left button while it is down
};

}  // namespace engine
