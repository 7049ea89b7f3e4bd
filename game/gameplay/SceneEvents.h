#pragma once
// Listening to an event that every component of one type in the level owns (every
// catcher's OnBallWentOut, every ball's OnBeforeDestroyed, each reached through its
// sink): one call subscribes a component's handler to all of those found then, until
// the component is disabled or destroyed.

#include "engine/core/Engine.h"
#include "engine/core/EventSink.h"

namespace VornGames::SceneEvents {

template <class Source, class Receiver, class... Args>
void ListenToAll(engine::EventSink<Args...> (Source::*event)(), Receiver* receiver, void (Receiver::*handler)(Args...)) {
    for (Source* source : receiver->GetEngine().template FindObjectsOfType<Source>())
        receiver->Listen((source->*event)(), receiver, handler);
}

}  // namespace VornGames::SceneEvents
