#pragma once
// Listening to an event that every component of one type in the level owns (every
// catcher's OnBallWentOut, every ball's OnBeforeDestroyed, each reached through its
// sink): one call subscribes a
// handler to all of them, one unsubscribes it from all those found then.

#include "engine/core/Engine.h"
#include "engine/core/EventSink.h"

namespace VornGames::SceneEvents {

template <class Source, class Receiver, class... Args>
void SubscribeToAll(engine::Engine& engine, engine::EventSink<Args...> (Source::*event)(), Receiver* receiver,
                    void (Receiver::*handler)(Args...)) {
    for (Source* source : engine.FindObjectsOfType<Source>()) (source->*event)().Subscribe(receiver, handler);
}

template <class Source, class Receiver, class... Args>
void UnsubscribeFromAll(engine::Engine& engine, engine::EventSink<Args...> (Source::*event)(), Receiver* receiver,
                        void (Receiver::*handler)(Args...)) {
    for (Source* source : engine.FindObjectsOfType<Source>()) (source->*event)().Unsubscribe(receiver, handler);
}

}  // namespace VornGames::SceneEvents
