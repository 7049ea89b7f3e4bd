#pragma once
// An event that is a data asset: a sender and its listeners share only the
// asset (named in their fields), and its handler list lives for the whole run,
// across scene loads. Listeners remove themselves when they are disabled.
//
//   {"type": "GameEventsSO"}           // assets/data/OnVornUp.json
//   OnVornUp->GameEvent().Subscribe(this, &EventResult::ChangeColor);
//   OnVornUp->InvokeEvent();

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

class GameEventsSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<GameEventsSO>&) {}

    // The handlers, called in subscription order; empty at first.
    [[nodiscard]] engine::Event<>& GameEvent() { return gameEvent_; }
    void SetGameEvent(engine::Event<> event) { gameEvent_ = std::move(event); }

    // Calls every handler; nothing when there is none.
    void InvokeEvent() const { gameEvent_.Raise(); }

private:
    engine::Event<> gameEvent_;
};
