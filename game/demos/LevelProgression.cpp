/*
 * Keeps one level number and mirrors it to a save record. Both setters end in SetCurrentLevel,
 * while OnEnable restores the value through Load. WriteRecord and ReadRecord must agree on the
 * layout, a single 32-bit integer.
 */
#include "game/demos/LevelProgression.h"

#include <limits>

using VornGames::SaveSystem::BinaryReader;
using VornGames::SaveSystem::BinaryWriter;

void LevelProgression::Reflect(engine::TypeBuilder<LevelProgression>& t) {
    t.Field("currentLevel", &LevelProgression::currentLevel);
}

void LevelProgression::SetCurrentLevel(int value) {
    currentLevel = value;
    // The field is set before the raise, so a listener calling GetCurrentLevel sees the new level.
    onCurrentLevelChanged.Raise(currentLevel);
    Save([this](BinaryWriter& writer) { WriteRecord(writer); });
}

void LevelProgression::IncreaseLevel() {
    // A signed overflow would be undefined: the last level stays the last.
    const bool atTop = currentLevel == std::numeric_limits<int>::max();
    // At the top the unchanged level is still announced and saved.
    SetCurrentLevel(atTop ? currentLevel : currentLevel + 1);
}

void LevelProgression::OnEnable() {
    Initialize(GetName());
    Load([this](BinaryReader& reader) { ReadRecord(reader); });
}

void LevelProgression::WriteRecord(BinaryWriter& writer) const {
    writer.WriteInt32(currentLevel);
}

void LevelProgression::ReadRecord(BinaryReader& reader) {
    currentLevel = reader.ReadInt32();
    onCurrentLevelChanged.Raise(currentLevel);
}
