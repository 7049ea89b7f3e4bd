#pragma once
// Demo listener of an event asset: while enabled, each raise of `OnVornUp`
// sets its mesh's colour to the next one of `rnd` (cycling) and counts the
// change. A disabled one keeps its count and goes on from it when enabled
// again. An empty colour list changes no colour (the change is still counted).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/GameEventsSO.h"

#include <cstdint>
#include <memory>
#include <vector>

class EventResult : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EventResult>& t) {
        t.Field("OnVornUp", &EventResult::OnVornUp).Field("rnd", &EventResult::rnd);
    }

    std::vector<engine::Color> rnd;  // the colours to step through

    [[nodiscard]] std::int32_t ChangeCount() const { return currentIndex; }

    void OnEnable() override;

private:
    void ChangeColor();

    std::shared_ptr<GameEventsSO> OnVornUp;
    engine::Handle<engine::MeshRenderer> mr;
    std::int32_t currentIndex = 0;
};
