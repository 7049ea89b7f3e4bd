#include "game/gameplay/Wood2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "game/gameplay/Ball2D.h"

namespace VornGames {

void Wood2D::Awake() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

void Wood2D::Start() { burnOutTimeRaisedByMinusOne = 1.0f / burnOutTime; }

// Inside a physics callback the frame's delta time is the step, so the timer counts steps.
void Wood2D::OnCollisionStay2D(const engine::Collision2D& collision) {
    const Ball2D* ball = collision.GetGameObject().GetComponent<Ball2D>();
    if (!ball || ball->LiquidType() != Liquid::Lava) return;
    burnOutCountdownTimer += GetEngine().GetTime().deltaTime;
    auto& sharedPropertyBlock = GetEngine().Local<SharedBlock>().sharedPropertyBlock;
    if (!sharedPropertyBlock) sharedPropertyBlock.emplace();
    sharedPropertyBlock->SetFloat(DISSOLVE_DURATION, burnOutTimeRaisedByMinusOne * burnOutCountdownTimer);
    if (auto* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*sharedPropertyBlock);
    if (burnOutTime <= burnOutCountdownTimer) {
        if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    }
}

}  // namespace VornGames
