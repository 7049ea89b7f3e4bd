#include "game/input/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/input/HandFollower.h"
#include "game/input/InputReader.h"

namespace VornGames {

void TutorialManager::Reflect(engine::TypeBuilder<TutorialManager>& t) {
    t.Field("boltCollider", &TutorialManager::boltCollider).Field("handFollower", &TutorialManager::handFollower);
}

void TutorialManager::Start() {
    engine::Handle<InputReader> reader = InputReader::Instance(GetEngine());
    if (!reader) return;
    drawLineLearned_ = reader->OnDrawLineLearned().SubscribeScoped(this, &TutorialManager::Instance_OnDrawLineLearned);
    pinPullLearned_ = reader->OnPinPullLearned().SubscribeScoped(this, &TutorialManager::Instance_OnPinPullLearned);
}

// The reader raises this in every moving frame once the time is up: it runs once.
void TutorialManager::Instance_OnDrawLineLearned() {
    drawLineLearned_.End();
    if (engine::CircleCollider2D* collider = boltCollider.Get()) collider->SetEnabled(true);
    if (HandFollower* hand = handFollower.Get()) hand->ChangePathToPinPulling();
}

// A pin touched before the drawing lesson ended still ends the tutorial: both
// handlers leave, so the removed tutorial reacts to nothing later.
void TutorialManager::Instance_OnPinPullLearned() {
    pinPullLearned_.End();
    drawLineLearned_.End();
    if (HandFollower* hand = handFollower.Get()) GetEngine().Destroy(&hand->GetGameObject());
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace VornGames
