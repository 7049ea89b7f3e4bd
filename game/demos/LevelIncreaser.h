#pragma once
// Demo of a self-saving resource: every press of the primary pointer button (a tap)
// adds 5 to it, and the new amount is saved at once.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/save/Resource.h"

#include <memory>

class LevelIncreaser : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelIncreaser>& t) { t.Field("lp", &LevelIncreaser::lp).Required(); }

    void Update() override;

private:
    std::shared_ptr<Resource> lp;  // the resource the presses add to
};
