/*
 * Scans a built scene's objects for balls of one liquid or for cups, counting those whose whole
 * parent chain is set active.
 */
#include "game/gameplay/SceneCounts.h"

#include "engine/core/Transform.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"

namespace VornGames {

bool ActiveOnLoad(const engine::GameObject& object) {
    // The walk starts at the object itself and stops at the first inactive link, so a ball set
    // active under an inactive parent does not count.
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
        if (!t->GetGameObject().IsActiveSelf()) return false;
    return true;
}

int BallsOnLoad(const engine::Scene& scene, Liquid liquid) {
    int balls = 0;
    for (const auto& object : scene.Objects()) {
        const Ball2D* ball = object->GetComponent<Ball2D>();
        if (ball && ActiveOnLoad(*object) && ball->LiquidType() == liquid) ++balls;
    }
    return balls;
}

int CupsOnLoad(const engine::Scene& scene) {
    int cups = 0;
    for (const auto& object : scene.Objects())
        if (object->GetComponent<BallCollector>() && ActiveOnLoad(*object)) ++cups;
    return cups;
}

}  // namespace VornGames
