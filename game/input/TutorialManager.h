#pragma once
// The tutorial level's two lessons, in turn: once the player has drawn long
// enough the pin becomes touchable and the hand shows the pull; once the player
// touches a pin, the hand and the tutorial go away.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/input/HandFollower.h"

namespace VornGames {

class TutorialManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TutorialManager>& t);

    void Instance_OnDrawLineLearned();
    void Instance_OnPinPullLearned();

protected:
    void Start() override;

private:
    engine::Handle<engine::CircleCollider2D> boltCollider;  // the pin's touchable collider, off at the start
    engine::Handle<HandFollower> handFollower;
    engine::Subscription drawLineLearned_;  // each ends when its lesson is learned, or with the tutorial
    engine::Subscription pinPullLearned_;
};

}  // namespace VornGames
