#pragma once
// Demo sender of an event asset: each press on its collider raises `OnVornUp`
// and shrinks the object by a tenth. An unset event is not raised (the shrink
// still happens).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/GameEventsSO.h"

#include <memory>

class ClickMe : public engine::Component {
public:
    static constexpr float kShrink = 0.9f;

    static void Reflect(engine::TypeBuilder<ClickMe>& t) { t.Field("OnVornUp", &ClickMe::OnVornUp); }

    void OnMouseDown() override;

private:
    std::shared_ptr<GameEventsSO> OnVornUp;
};
