/*
 * Each update passes the object's own transform to EventManager's shared reset.
 */
#include "game/framework/StoreManager.h"

#include "game/framework/EventManager.h"

void StoreManager::Update() { EventManager::ResetTransform(GetTransform()); }
