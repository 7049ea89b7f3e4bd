#pragma once
// The game-flow switchboard: five parameterless events through which scene
// flow, the level-finished sequence, analytics and the canvas buttons
// coordinate without holding references to each other.
//
//   EventManager::OnSceneEnd(engine).Subscribe(this, &LevelManager::EventManager_OnSceneEnd);
//   EventManager::SceneEndEvent(engine);
//
// Each engine has its own five lists (several engines run at once). They live as
// long as the engine and are never cleared here: listeners unsubscribe when they
// are disabled. A raise calls the list as it stood when it began; a handler whose
// receiver was destroyed is skipped.

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Transform.h"

class EventManager {
public:
    EventManager() = delete;

    // Subscribe and unsubscribe side of one event; raising stays with the hub.
    [[nodiscard]] static engine::EventSink<> OnSceneStart(engine::Engine& engine) { return Sink(engine, &Events::onSceneStart); }
    [[nodiscard]] static engine::EventSink<> OnGameStart(engine::Engine& engine) { return Sink(engine, &Events::onGameStart); }
    [[nodiscard]] static engine::EventSink<> OnWin(engine::Engine& engine) { return Sink(engine, &Events::onWin); }
    [[nodiscard]] static engine::EventSink<> OnLose(engine::Engine& engine) { return Sink(engine, &Events::onLose); }
    [[nodiscard]] static engine::EventSink<> OnSceneEnd(engine::Engine& engine) { return Sink(engine, &Events::onSceneEnd); }

    // A game-role scene has started.
    static void SceneStartEvent(engine::Engine& engine) { Hub(engine).onSceneStart.Raise(); }
    static void GameStartEvent(engine::Engine& engine) { Hub(engine).onGameStart.Raise(); }
    static void WinEvent(engine::Engine& engine) { Hub(engine).onWin.Raise(); }
    static void LoseEvent(engine::Engine& engine) { Hub(engine).onLose.Raise(); }
    // The player leaves the level (next level or lose buttons).
    static void SceneEndEvent(engine::Engine& engine) { Hub(engine).onSceneEnd.Raise(); }

    // World position to the origin and local rotation to none; the scale stays.
    static void ResetTransform(engine::Transform& trans);

private:
    struct Events {
        engine::Event<> onSceneStart;
        engine::Event<> onGameStart;
        engine::Event<> onWin;
        engine::Event<> onLose;
        engine::Event<> onSceneEnd;
    };
    static Events& Hub(engine::Engine& engine) { return engine.Local<Events>(); }
    static engine::EventSink<> Sink(engine::Engine& engine, engine::Event<> Events::*event) {
        return engine::EventSink<>(Hub(engine).*event);
    }
};
