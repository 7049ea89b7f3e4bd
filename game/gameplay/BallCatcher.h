#pragma once
// A zone outside the playing field: every ball that reaches it is destroyed,
// and the water balls among them are reported.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

class Ball2D;

class BallCatcher : public engine::Component {
public:
    engine::Event<> OnBallWentOutPlayground;  // a water ball reached this catcher
    engine::Event<Ball2D&> OnBallWentOut;     // the same, with the ball

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace VornGames
