#pragma once
// A self-saving amount clamped between a minimum and a maximum (coins, lives, a level
// counter in the demo). Every change is clamped, announced and saved at once; only the
// amount is stored, the bounds come from the asset file.

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/EventSink.h"
#include "game/save/Saveable.h"

#include <cstdint>
#include <limits>

class Resource : public VornGames::SaveSystem::Saveable {
public:
    static void Reflect(engine::TypeBuilder<Resource>& t);

    [[nodiscard]] int GetAmount() const { return amount; }
    // Clamps into [minimum, maximum], raises OnValueChanged and saves, changed or not.
    void SetAmount(int value) { SetClamped(value); }
    [[nodiscard]] int GetMaximum() const { return maximum; }
    // Neither clamps the amount nor saves.
    void SetMaximum(int value) { maximum = value; }
    [[nodiscard]] int GetMinimum() const { return minimum; }

    // Below the maximum only: adds `increaseAmount`, itself clamped into the bounds.
    void Increase(int increaseAmount);
    // Below the maximum only: sets the amount to the maximum.
    void MaximumIncrease();
    // Above the minimum only: subtracts `count`; the result is clamped.
    void Decrease(int count);
    // Sets the amount to the minimum.
    void ResetValue();

    // Raised with the new amount on every change and when a saved amount is loaded.
    [[nodiscard]] engine::EventSink<int> OnValueChanged() { return engine::EventSink<int>(onValueChanged); }

    void OnEnable() override;

private:
    // Sums are made in 64 bits before clamping, so a large step never wraps round.
    void SetClamped(std::int64_t value);
    void WriteRecord(VornGames::SaveSystem::BinaryWriter& writer) const;
    void ReadRecord(VornGames::SaveSystem::BinaryReader& reader);

    int maximum = std::numeric_limits<int>::max();
    int minimum = 0;
    int amount = 0;
    engine::Event<int> onValueChanged;
};
