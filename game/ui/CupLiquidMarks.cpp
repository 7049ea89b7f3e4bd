/*
 * Works once, in Awake: LookOf maps the liquid each BallCollector accepts to a mark and colour,
 * which are then set on its cup-shaped sprites. A liquid changed later is not picked up.
 */
#include "game/ui/CupLiquidMarks.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/BallCollector.h"

#include <vector>

namespace VornGames {

CupLiquidMarks::Look CupLiquidMarks::LookOf(Liquid liquid) {
    switch (liquid) {
    case Liquid::Water: return {engine::ShapeMark::Shine, {0.23f, 0.65f, 1.0f, 1.0f}};
    case Liquid::Lava: return {engine::ShapeMark::Glow, {1.0f, 0.35f, 0.12f, 1.0f}};
    case Liquid::Acid: return {engine::ShapeMark::Bubbles, {0.55f, 0.91f, 0.23f, 1.0f}};
    case Liquid::None: break;
    }
    // None still yields a Look, so the caller needs no special case and sets the default mark.
    return {};
}

void CupLiquidMarks::Awake() {
    std::vector<engine::SpriteRenderer*> pictures;
    for (BallCollector* cup : GetEngine().FindObjectsOfType<BallCollector>()) {
        const Look look = LookOf(cup->LiquidTypeAccept());
        // The vector is reused from cup to cup; it is emptied so that no picture of the previous
        // cup can take this cup's look.
        pictures.clear();
        cup->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(pictures, true);
        for (engine::SpriteRenderer* picture : pictures)
            if (picture->GetShape() == engine::SpriteShape::Cup) picture->SetMark(look.mark, look.color);
    }
}

}  // namespace VornGames
