#include "game/gameplay/GameplayTypes.h"

#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/BallCollectorCountDisplayer.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/BallWentOutOfSightCatcher.h"
#include "game/gameplay/Bouncer.h"
#include "game/gameplay/ColorPaletteAdjuster.h"
#include "game/gameplay/ColorPaletteSO.h"
#include "game/gameplay/Fan.h"
#include "game/gameplay/GravityChanger.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/gameplay/LevelFailController.h"
#include "game/gameplay/MovingPlatform.h"
#include "game/gameplay/ParticleHandler.h"
#include "game/gameplay/RotatingObstacle.h"
#include "game/gameplay/Teleporter2D.h"
#include "game/gameplay/Wood2D.h"

namespace VornGames {

void RegisterGameplayTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Ball2D>("Ball2D");
    types.RegisterComponent<BallCollector>("BallCollector");
    types.RegisterComponent<BallCollectorCountDisplayer>("BallCollectorCountDisplayer");
    types.RegisterComponent<LevelCompletionSuccessManager>("LevelCompletionSuccessManager");
    types.RegisterComponent<BallManager>("BallManager");
    types.RegisterComponent<BallCatcher>("BallCatcher");
    types.RegisterComponent<BallWentOutOfSightCatcher>("BallWentOutOfSightCatcher");
    types.RegisterComponent<LevelFailController>("LevelFailController");
    types.RegisterComponent<GravityChanger>("GravityChanger");
    types.RegisterComponent<Teleporter2D>("Teleporter2D");
    types.RegisterComponent<Bouncer>("Bouncer");
    types.RegisterComponent<RotatingObstacle>("RotatingObstacle");
    types.RegisterComponent<Wood2D>("Wood2D");
    types.RegisterComponent<Fan>("Fan");
    types.RegisterComponent<MovingPlatform>("MovingPlatform");
    types.RegisterComponent<ParticleHandler>("ParticleHandler");
    types.RegisterComponent<ColorPaletteAdjuster>("ColorPaletteAdjuster");
    types.RegisterAsset<ColorPaletteSO>("ColorPaletteSO");
}

}  // namespace VornGames
