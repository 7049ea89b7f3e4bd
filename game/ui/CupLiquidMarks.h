#pragma once
// Shows on every cup of the level which liquid it takes: on creation it finds
// each cup's picture (a cup-shaped sprite on the cup or under it) and gives it
// the emblem of the accepted liquid, in that liquid's colour: a droplet for
// water, a flame for lava, bubbles for acid. The balls carry the same marks, so
// a player who cannot tell the colours apart can still match balls to cups.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteShape.h"
#include "game/gameplay/Liquid.h"

namespace VornGames {

class CupLiquidMarks : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CupLiquidMarks>&) {}

    // The mark and its colour for a liquid (None: no mark).
    struct Look {
        engine::ShapeMark mark = engine::ShapeMark::None;
        engine::Color color{};
    };
    [[nodiscard]] static Look LookOf(Liquid liquid);

    void Awake() override;
};

}  // namespace VornGames
