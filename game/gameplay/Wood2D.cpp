/*
 * Replaces the plank's mesh with a grained one on waking, then turns lava contact into a burn.
 * Each contact step adds to one timer, which drives the dissolve value and, once full, switches
 * the collider off.
 */
#include "game/gameplay/Wood2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/MeshFilter.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/PlankMesh.h"

#include <algorithm>

namespace VornGames {

void Wood2D::Awake() {
    meshRenderer = GetComponent<engine::MeshRenderer>();
    ShowGrain();
}

// The level gives the plank's rectangle; it is redrawn over the same rectangle as grained wood.
void Wood2D::ShowGrain() {
    auto* filter = GetComponent<engine::MeshFilter>();
    // The bounds below start from the first vertex, so a missing or empty mesh must leave here.
    if (!filter || !filter->GetSharedMesh() || filter->GetSharedMesh()->VertexCount() == 0) return;
    const auto& vertices = filter->GetSharedMesh()->GetVertices();
    engine::Vec2 min = vertices.front().XY(), max = min;
    for (const engine::Vec3& v : vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y)};
    }
    // BuildPlankMesh divides by the width and the height, so a flat rectangle keeps its old mesh.
    if (max.x <= min.x || max.y <= min.y) return;
    filter->SetSharedMesh(BuildPlankMesh(min, max));
}

void Wood2D::Start() { burnOutTimeRaisedByMinusOne = 1.0f / burnOutTime; }

// Inside a physics callback the frame's delta time is the step, so the timer counts steps.
void Wood2D::OnCollisionStay2D(const engine::Collision2D& collision) {
    const Ball2D* ball = collision.GetGameObject().GetComponent<Ball2D>();
    if (!ball || ball->LiquidType() != Liquid::Lava) return;
    // This runs once per touching lava ball, so two balls add two steps in one physics step.
    burnOutCountdownTimer += GetEngine().GetTime().deltaTime;
    auto& sharedPropertyBlock = GetEngine().Local<SharedBlock>().sharedPropertyBlock;
    if (!sharedPropertyBlock) sharedPropertyBlock.emplace();
    // The value is the burnt share: with a burnOutTime of 0.4 the factor is 2.5, so 0.1 seconds of
    // contact gives 0.25 and 0.4 gives 1.
    sharedPropertyBlock->SetFloat(DISSOLVE_DURATION, burnOutTimeRaisedByMinusOne * burnOutCountdownTimer);
    if (auto* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*sharedPropertyBlock);
    if (burnOutTime <= burnOutCountdownTimer) {
        if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    }
}

}  // namespace VornGames
