#pragma once
// Counts the water balls every catcher reports and asks the restart button to
// roll once the count reaches `amountOfBallsNeededToRestartLevel` (and at every
// report after that; the button ignores repeats).

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

class BallWentOutOfSightCatcher : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BallWentOutOfSightCatcher>& t) {
        t.Field("amountOfBallsNeededToRestartLevel", &BallWentOutOfSightCatcher::amountOfBallsNeededToRestartLevel);
    }

    [[nodiscard]] int CurrentAmountOfBallsWentOut() const { return currentAmountOfBallsWentOut; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Ball2DCatcher_OnBallWentOutside();

    int amountOfBallsNeededToRestartLevel = 0;
    int currentAmountOfBallsWentOut = 0;
};

}  // namespace VornGames
