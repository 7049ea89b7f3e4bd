#pragma once
// The game-flow switchboard: five parameterless events through which scene
// flow, the level-finished sequence, analytics and the canvas buttons
// coordinate without holding references to each other.
//
//   EventManager::OnSceneEnd().Subscribe(this, &LevelManager::EventManager_OnSceneEnd);
//   EventManager::SceneEndEvent();
//
// The lists live for the whole run and are never cleared here: listeners
// unsubscribe when they are disabled. A raise calls the list as it stood when
// it began; a handler whose receiver was destroyed is skipped.

#include "engine/core/Event.h"
#include "engine/core/Transform.h"

class EventManager {
public:
    EventManager() = delete;

    // Subscribe and unsubscribe side of one event; raising stays with the hub.
    class Sink {
    public:
        explicit Sink(engine::Event<>& event) : event_(event) {}
        template <class R>
        void Subscribe(R* receiver, void (R::*method)()) const { event_.Subscribe(receiver, method); }
        template <class R>
        void Unsubscribe(R* receiver, void (R::*method)()) const { event_.Unsubscribe(receiver, method); }
        void Subscribe(void (*function)()) const { event_.Subscribe(function); }
        void Unsubscribe(void (*function)()) const { event_.Unsubscribe(function); }
        [[nodiscard]] std::size_t HandlerCount() const { return event_.HandlerCount(); }

    private:
        engine::Event<>& event_;
    };

    [[nodiscard]] static Sink OnSceneStart() { return Sink(onSceneStart_); }
    [[nodiscard]] static Sink OnGameStart() { return Sink(onGameStart_); }
    [[nodiscard]] static Sink OnWin() { return Sink(onWin_); }
    [[nodiscard]] static Sink OnLose() { return Sink(onLose_); }
    [[nodiscard]] static Sink OnSceneEnd() { return Sink(onSceneEnd_); }

    // A game-role scene has started.
    static void SceneStartEvent() { onSceneStart_.Raise(); }
    static void GameStartEvent() { onGameStart_.Raise(); }
    static void WinEvent() { onWin_.Raise(); }
    static void LoseEvent() { onLose_.Raise(); }
    // The player leaves the level (next level or lose buttons).
    static void SceneEndEvent() { onSceneEnd_.Raise(); }

    // World position to the origin and local rotation to none; the scale stays.
    static void ResetTransform(engine::Transform& trans);

private:
    static inline engine::Event<> onSceneStart_;
    static inline engine::Event<> onGameStart_;
    static inline engine::Event<> onWin_;
    static inline engine::Event<> onLose_;
    static inline engine::Event<> onSceneEnd_;
};
