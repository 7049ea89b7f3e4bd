#include "game/gameplay/GameplayTypes.h"

#include "game/gameplay/Ball2D.h"
#include "game/gameplay/ParticleHandler.h"

namespace VornGames {

void RegisterGameplayTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Ball2D>("Ball2D");
    types.RegisterComponent<ParticleHandler>("ParticleHandler");
}

}  // namespace VornGames
