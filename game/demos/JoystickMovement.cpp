/*
 * Moves a ring and its knob in answer to pointer events and publishes the drag direction in
 * joystickVector. Start records the rest position and the radius that OnDrag and OnPointerUp rely
 * on. OnPointerDown sets the centre for the drag that follows.
 */
#include "game/demos/JoystickMovement.h"

#include "engine/ui/RectTransform.h"

namespace VornGames::InputSystem {

void JoystickMovement::Awake() {
    engine::Handle<JoystickMovement>& instance = VornGames::EngineInstance<JoystickMovement>::In(GetEngine());
    if (!instance) instance = engine::Handle<JoystickMovement>(this);
}

// The radius: the ring's height times the x scale of this object's first
// child, halved. A layout without them keeps a radius of 0 (the knob stays put).
void JoystickMovement::Start() {
    // The ring's rest position serves the knob as well when both return on release.
    joystickOriginalPos = outerJoystick->GetTransform().GetPosition().XY();
    const auto* ring = dynamic_cast<const engine::RectTransform*>(&outerJoystick->GetTransform());
    const engine::Transform& self = GetTransform();
    if (!ring || self.ChildCount() == 0) return;
    const auto* first = dynamic_cast<const engine::RectTransform*>(&self.GetChild(0));
    if (!first) return;
    // A ring 200 high and a child scaled by 0.5 give a radius of 50.
    joystickRadius = ring->GetSizeDelta().y * first->GetLocalScale().x * 0.5f;
}

// An empty handle is skipped, and z is always set to 0.
void JoystickMovement::PlaceAt(const engine::Handle<engine::GameObject>& object, engine::Vec2 at) {
    if (engine::GameObject* o = object.Get()) o->GetTransform().SetPosition({at.x, at.y, 0.0f});
}

void JoystickMovement::OnPointerDown(engine::PointerEventData& data) {
    PlaceAt(innerJoystick, data.position);
    PlaceAt(outerJoystick, data.position);
    joystickTouchPos = data.position;
}

void JoystickMovement::OnDrag(engine::PointerEventData& data) {
    const engine::Vec2 q = data.position;
    joystickVector = (q - joystickTouchPos).Normalized();
    const float d = engine::Vec2::Distance(q, joystickTouchPos);
    // With the press at (100, 100), the finger at (130, 140) and a radius of 40, the distance is
    // 50 and the direction (0.6, 0.8), so the knob stops at (124, 132). The direction keeps length
    // 1 however far the finger is.
    PlaceAt(innerJoystick, joystickTouchPos + joystickVector * (d < joystickRadius ? d : joystickRadius));
}

void JoystickMovement::OnPointerUp(engine::PointerEventData&) {
    joystickVector = {};
    PlaceAt(innerJoystick, joystickOriginalPos);
    PlaceAt(outerJoystick, joystickOriginalPos);
}

}  // namespace VornGames::InputSystem
