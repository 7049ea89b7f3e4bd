#pragma once
// A marker for the camera rig of a scene; it has no behaviour.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class CameraManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CameraManager>&) {}
};
