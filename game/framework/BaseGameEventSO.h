#pragma once
// The base of event assets that carry one value of type T: derive a concrete
// asset (`class ScoreEventSO : public BaseGameEventSO<int>`) and register it.
// Like GameEventsSO, its handler list lives as long as the asset: the run.

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace VornEvents {

template <class T>
class BaseGameEventSO : public engine::DataAsset {
public:
    [[nodiscard]] engine::Event<T>& GameEvent() { return gameEvent_; }
    void SetGameEvent(engine::Event<T> event) { gameEvent_ = std::move(event); }

    // Calls every handler with `t`; nothing when there is none.
    virtual void InvokeEvent(T t) { gameEvent_.Raise(t); }

protected:
    BaseGameEventSO() = default;  // a base only

private:
    engine::Event<T> gameEvent_;
};

}  // namespace VornEvents
