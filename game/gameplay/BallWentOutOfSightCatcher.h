#pragma once
// Counts the water balls every catcher reports and raises OnRestartAdvised (the
// restart button rolls) once the count reaches `amountOfBallsNeededToRestartLevel`,
// and at every report after that (the button ignores repeats).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

class BallWentOutOfSightCatcher : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BallWentOutOfSightCatcher>& t) {
        t.Field("amountOfBallsNeededToRestartLevel", &BallWentOutOfSightCatcher::amountOfBallsNeededToRestartLevel);
    }

    [[nodiscard]] int CurrentAmountOfBallsWentOut() const { return currentAmountOfBallsWentOut; }

    // Raised at each report from the threshold on.
    [[nodiscard]] engine::EventSink<> OnRestartAdvised() { return engine::EventSink<>(onRestartAdvised_); }

    void OnEnable() override;

private:
    void Ball2DCatcher_OnBallWentOutside();

    int amountOfBallsNeededToRestartLevel = 0;
    int currentAmountOfBallsWentOut = 0;
    engine::Event<> onRestartAdvised_;
};

}  // namespace VornGames
