#pragma once
// The press hook's query: the nearest 2D or 3D collider under the pointer, seen
// through the main camera. It lives apart from the input, which knows nothing
// of physics, and from the physics, which knows nothing of cameras.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class Input;

// The object of the collider nearest the main camera along its ray through
// `screenPoint` (logical pixels, y up), of the 2D world and of the 3D world
// when a scene has made one; layers outside the default raycast mask ("Ignore
// Raycast") are passed over. Empty with no main camera or nothing there.
[[nodiscard]] Handle<GameObject> NearestColliderUnderScreenPoint(Engine& engine, Vec2 screenPoint);

// Makes it the press query of `input`: OnMouseDown goes to that object.
void InstallPressQuery(Engine& engine, Input& input);

}  // namespace engine
