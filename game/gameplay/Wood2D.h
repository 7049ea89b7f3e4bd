#pragma once
// A plank that burns away under lava. Each physics step of contact with a lava
// ball adds the step to its burn timer (two lava balls burn it twice as fast);
// the dissolve material shows the burning, and once the timer reaches
// `burnOutTime` the plank stops being solid. The timer never runs back.
// On waking it redraws its mesh's rectangle as a grained plank.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

#include <optional>
#include <string_view>

namespace VornGames {

class Wood2D : public engine::Component {
public:
    static constexpr std::string_view DISSOLVE_DURATION = "_AlphaThreshold";

    static void Reflect(engine::TypeBuilder<Wood2D>& t) { t.Field("burnOutTime", &Wood2D::burnOutTime); }

    [[nodiscard]] float BurnOutCountdownTimer() const { return burnOutCountdownTimer; }

    void Awake() override;
    void Start() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    void ShowGrain();

    // One scratch block for every plank of an engine: each writes its value and
    // applies it in the same call. Per engine, since engines may step on several threads.
    struct SharedBlock {
        std::optional<engine::MaterialPropertyBlock> sharedPropertyBlock;
    };

    float burnOutTime = 0.4f;  // seconds of lava contact until burnt out
    float burnOutTimeRaisedByMinusOne = 0.0f;
    float burnOutCountdownTimer = 0.0f;
    engine::Handle<engine::MeshRenderer> meshRenderer;
};

}  // namespace VornGames
