/*
 * Reports a water ball that enters the trigger, then destroys the ball whatever its liquid;
 * colliders without a Ball2D are ignored.
 */
#include "game/gameplay/BallCatcher.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "game/gameplay/Ball2D.h"

namespace VornGames {

// Balls of other liquids vanish silently.
void BallCatcher::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball2D* ball = other.GetGameObject().GetComponent<Ball2D>();
    if (!ball) return;
    if (ball->LiquidType() == Liquid::Water) {
        // Raised before the destroy request, so handlers still receive an existing ball.
        if (onBallWentOut_.HandlerCount() > 0) onBallWentOut_.Raise(*ball);
        if (onBallWentOutPlayground_.HandlerCount() > 0) onBallWentOutPlayground_.Raise();
    }
    GetEngine().Destroy(&ball->GetGameObject());
}

}  // namespace VornGames
