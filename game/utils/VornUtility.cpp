// The delayed calls, rich text and log operations of VornUtility; its movement
// input lives with the gesture kit (game/input/VornUtilityInput.cpp).

#include "game/utils/VornUtility.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

#include <fmt/format.h>

std::string VornUtility::Color(std::string_view myString, std::string_view color) {
    return fmt::format("<color={}> {}</color>", color, myString);
}

std::string VornUtility::Bold(std::string_view myString) { return fmt::format("<b>{}</b>", myString); }

std::string VornUtility::Italic(std::string_view myString) { return fmt::format("<i>{}</i>", myString); }

void VornUtility::Log(const engine::Object* myObj, std::string_view msg) {
    DoLog(LogMethod::Information, "", myObj, msg);
}

void VornUtility::LogSuccess(const engine::Object* myObj, std::string_view msg) {
    DoLog(LogMethod::Information, Color("♥ ♥ ", "green"), myObj, msg);
}

void VornUtility::LogError(const engine::Object* myObj, std::string_view msg) {
    DoLog(LogMethod::Error, Color("⁉ ", "red"), myObj, msg);
}

// This game writes nothing through these: the prefix is built and dropped.
void VornUtility::DoLog(LogMethod, std::string_view, const engine::Object*, std::string_view) {}

namespace {

// The component whose routines run an engine's delayed calls.
struct DelayHost {
    engine::Handle<engine::Component> host;
};

// Parameters by value: the routine outlives this call.
engine::Routine CallAfter(std::function<void()> funtionToDelay, float delayDuration) {
    co_await engine::WaitForSeconds{delayDuration};
    funtionToDelay();
}

}  // namespace

void VornUtility::FunctionDelayer(engine::Engine& engine, std::function<void()> funtionToDelay, float delayDuration) {
    engine::Component* host = engine.Local<DelayHost>().host.Get();
    if (!host) return;  // no level coordinator: dropped without a message
    host->StartRoutine(CallAfter(std::move(funtionToDelay), delayDuration));
}

void VornUtility::HostDelayedCalls(engine::Component& host) { host.GetEngine().Local<DelayHost>().host = &host; }
