#pragma once
// Failure bookkeeping: learns the cups' liquids and ball counts on the first
// frame and counts the balls lost through the catchers whose liquid some cup
// accepts. A level cannot be lost, so nothing acts on these counts.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/Liquid.h"

#include <vector>

namespace VornGames {

class Ball2D;
class LevelCompletionSuccessManager;

class LevelFailController : public engine::Component {
public:
    [[nodiscard]] int DestroyedBallsCount() const { return destroyedBallsCount; }
    [[nodiscard]] int TotalBallsCount() const { return totalBallsCount; }
    [[nodiscard]] const std::vector<Liquid>& CaringLiquids() const { return caringLiqud; }

    void BallCatcher_OnBallWentOut(Ball2D& ball);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    std::vector<Liquid> caringLiqud;  // one entry per cup, repeats allowed
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
    int destroyedBallsCount = 0;
    int totalBallsCount = 0;
};

}  // namespace VornGames
