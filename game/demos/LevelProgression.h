#pragma once
// The saves demo's level counter, a self-saving asset: every change is announced and
// saved at once. The game's own progress over its levels is LevelProgress (game/save/).

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/EventSink.h"
#include "game/save/Saveable.h"

class LevelProgression : public VornGames::SaveSystem::Saveable {
public:
    static void Reflect(engine::TypeBuilder<LevelProgression>& t);

    [[nodiscard]] int GetCurrentLevel() const { return currentLevel; }
    // Stores the level as given, raises OnCurrentLevelChanged and saves.
    void SetCurrentLevel(int value);
    // One level up; the counter stops at the largest int rather than wrapping.
    void IncreaseLevel();

    // Raised with the new level on every change and when a saved level is loaded.
    [[nodiscard]] engine::EventSink<int> OnCurrentLevelChanged() {
        return engine::EventSink<int>(onCurrentLevelChanged);
    }

    void OnEnable() override;

private:
    void WriteRecord(VornGames::SaveSystem::BinaryWriter& writer) const;
    void ReadRecord(VornGames::SaveSystem::BinaryReader& reader);

    int currentLevel = 1;
    engine::Event<int> onCurrentLevelChanged;
};
