/*
 * Polls the button each frame; holding it down adds nothing further.
 */
#include "game/demos/LevelIncreaser.h"

#include "engine/input/Input.h"

namespace {
constexpr int PressStep = 5;
}

void LevelIncreaser::Update() {
    if (engine::Input::Of(GetEngine()).GetMouseButtonDown(0)) {
        lp->Increase(PressStep);
    }
}
