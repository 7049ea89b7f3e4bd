/*
 * A rotated parent still shows through, because only the local rotation is cleared.
 */
#include "game/framework/EventManager.h"

void EventManager::ResetTransform(engine::Transform& trans) {
    trans.SetPosition({0.0f, 0.0f, 0.0f});
    trans.SetLocalRotation(engine::Quat::Identity());
}
