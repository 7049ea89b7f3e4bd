#pragma once
// A floating on-screen joystick: the ring and knob jump to where the finger
// goes down, the knob follows the finger up to the joystick's radius, and
// `joystickVector` is the unit direction from the touch-down point to the
// finger (zero once released, when both go back to their rest place).
// Positions are screen pixels, the world positions of UI elements.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "game/utils/EngineInstance.h"

#include <string>

namespace VornGames::InputSystem {

class JoystickMovement : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    static void Reflect(engine::TypeBuilder<JoystickMovement>& t) {
        t.Field("innerJoystick", &JoystickMovement::innerJoystick)
            .Field("outerJoystick", &JoystickMovement::outerJoystick)
            .Field("description", &JoystickMovement::description);
    }

    // The first joystick created and still alive, or empty.
    [[nodiscard]] static engine::Handle<JoystickMovement> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<JoystickMovement>::In(engine);
    }

    // The direction has a vertical part (the horizontal one is not looked at).
    [[nodiscard]] bool IsMoving() const { return joystickVector.y != 0.0f; }
    [[nodiscard]] float Radius() const { return joystickRadius; }

    engine::Vec2 joystickVector{};

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    static void PlaceAt(const engine::Handle<engine::GameObject>& object, engine::Vec2 at);

    engine::Handle<engine::GameObject> innerJoystick;
    engine::Handle<engine::GameObject> outerJoystick;
    std::string description;
    engine::Vec2 joystickTouchPos{};
    engine::Vec2 joystickOriginalPos{};
    float joystickRadius = 0.0f;
};

}  // namespace VornGames::InputSystem
