#pragma once
// A zone outside the playing field: every ball that reaches it is destroyed,
// and the water balls among them are reported.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

class Ball2D;

class BallCatcher : public engine::Component {
public:
    // A water ball reached this catcher.
    [[nodiscard]] engine::EventSink<> OnBallWentOutPlayground() { return engine::EventSink<>(onBallWentOutPlayground_); }
    // The same, with the ball.
    [[nodiscard]] engine::EventSink<Ball2D&> OnBallWentOut() { return engine::EventSink<Ball2D&>(onBallWentOut_); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Raised here only; others subscribe through the sinks above.
    engine::Event<> onBallWentOutPlayground_;
    engine::Event<Ball2D&> onBallWentOut_;
};

}  // namespace VornGames
