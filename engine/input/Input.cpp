/*
 * Turns the reports of the installed source into the state that queries read for one frame.
 * OnInput fixes the order: poll the source, build the touches, build the pointer from them,
 * record, then deliver the press, so OnMouseDown handlers already see the new frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Input& Input::Of(const Engine& engine) {
    if (Input* input = engine.GetSubsystem<Input>()) return *input;
    throw std::logic_error("this engine has no Input: add it with engine.AddSubsystem<engine::Input>()");
}

const Touch& Input::GetTouch(int index) const {
    const auto touches = touches_.Touches();
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range(fmt::format("Input::GetTouch({}): there are {} touches this frame", index, touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view axis) const {
    // A pointer movement of 25 logical pixels reads as 2.5.
    if (axis == "Mouse X") return pointer_.Delta().x * kMouseAxisScale;
    if (axis == "Mouse Y") return pointer_.Delta().y * kMouseAxisScale;
    if (std::find(unknownAxes_.begin(), unknownAxes_.end(), axis) == unknownAxes_.end()) {
        unknownAxes_.emplace_back(axis);
        log::Errorf("Input axis \"{}\" does not exist (there are \"Mouse X\" and \"Mouse Y\")", axis);
    }
    return 0.0f;
}

TouchRecorder& Input::StartRecording() {
    // Starting again replaces a running recorder and drops what it held.
    recorder_.emplace();
    return *recorder_;
}

void Input::OnInput(Engine&) {
    if (source_) {
        InputSink sink = Sink();
        source_->Poll(sink);
    }
    touches_.BuildFrame();
    pointer_.BuildFrame(touches_);
    if (recorder_) recorder_->Capture(touches_.Touches());
    NotifyPress();
}

void Input::NotifyPress() {
    // An empty query must not be called, as std::function would throw.
    if (!pointer_.Down(0) || !pressQuery_) return;
    std::vector<Handle<GameObject>> objects;
    try {
        objects = pressQuery_(pointer_.Position());
    } catch (const std::exception& e) {
        log::Errorf("press query: {}", e.what());
        return;
    }
    // Handles, re-checked before each object: an earlier OnMouseDown may
    // destroy or deactivate the next one.
    for (const Handle<GameObject>& handle : objects) {
        GameObject* o = handle.Get();
        if (!o) continue;
        o->GetEngine().DeliverHook(*o, "OnMouseDown", HookReceivers::Live, [](Component& c) { c.OnMouseDown(); });
    }
}

}  // namespace engine
