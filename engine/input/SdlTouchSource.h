#pragma once
// The window's event pump: once a frame it drains SDL's queue, turns input
// events into touches and pointer reports, and hands every other event
// (quit, window resize) to the handler the window or app gave it. SDL's
// event subsystem must be initialised by whoever opened the window.

#include "engine/input/SdlEventConverter.h"
#include "engine/input/TouchSource.h"

#include <functional>

namespace engine {

class SdlTouchSource final : public TouchSource {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    explicit SdlTouchSource(WindowMapping mapping = {}, EventHandler otherEvents = {})
        : converter_(std::move(mapping)), otherEvents_(std::move(otherEvents)) {}

    void Poll(InputSink& sink) override;
    void SetOtherEventHandler(EventHandler handler) { otherEvents_ = std::move(handler); }
    [[nodiscard]] SdlEventConverter& Converter() { return converter_; }

private:
    SdlEventConverter converter_;
    EventHandler otherEvents_;
};

}  // namespace engine
