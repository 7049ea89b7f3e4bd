#pragma once
// What a level will hold once it is live, read from a scene that is built but
// not yet live (the scene checks): no hook has run and nothing is active in the
// hierarchy, so an object counts when it and its parents are set active.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/gameplay/Liquid.h"

namespace VornGames {

[[nodiscard]] bool ActiveOnLoad(const engine::GameObject& object);

// The balls of `liquid` a cup of that liquid will count on creation.
[[nodiscard]] int BallsOnLoad(const engine::Scene& scene, Liquid liquid);

// The cups (BallCollector) active on load.
[[nodiscard]] int CupsOnLoad(const engine::Scene& scene);

}  // namespace VornGames
