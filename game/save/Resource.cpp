/*
 * Keeps an amount within bounds: the changing methods hand a 64-bit target to SetClamped, which
 * clamps, stores, raises the event and saves. Loading bypasses that path, so it neither clamps nor
 * saves.
 */
#include "game/save/Resource.h"

using VornGames::SaveSystem::BinaryReader;
using VornGames::SaveSystem::BinaryWriter;

void Resource::Reflect(engine::TypeBuilder<Resource>& t) {
    t.Field("maximum", &Resource::maximum).Field("minimum", &Resource::minimum).Field("amount", &Resource::amount);
}

void Resource::Increase(int increaseAmount) {
    if (amount >= maximum) {
        return;
    }
    // The step is held to the amount's own bounds: with bounds 10 and 100, a step of 3 takes 20 to
    // 30, not 23.
    int step = increaseAmount;
    if (step < minimum) {
        step = minimum;
    } else if (step > maximum) {
        step = maximum;
    }
    SetClamped(static_cast<std::int64_t>(amount) + step);
}

void Resource::MaximumIncrease() {
    if (amount < maximum) {
        SetClamped(maximum);
    }
}

void Resource::Decrease(int count) {
    if (amount > minimum) {
        // Unlike the step in Increase, the count is used as given: 5 minus 8 makes -3, which a
        // minimum of 0 turns into 0.
        SetClamped(static_cast<std::int64_t>(amount) - count);
    }
}

void Resource::ResetValue() {
    SetClamped(minimum);
}

void Resource::OnEnable() {
    Initialize(GetName());
    Load([this](BinaryReader& reader) { ReadRecord(reader); });
}

void Resource::SetClamped(std::int64_t value) {
    if (value < minimum) {
        value = minimum;
    } else if (value > maximum) {
        value = maximum;
    }
    amount = static_cast<int>(value);
    onValueChanged.Raise(amount);
    Save([this](BinaryWriter& writer) { WriteRecord(writer); });
}

void Resource::WriteRecord(BinaryWriter& writer) const {
    writer.WriteInt32(amount);
}

void Resource::ReadRecord(BinaryReader& reader) {
    // The stored amount is taken as it is: bounds edited since apply at the next change.
    amount = reader.ReadInt32();
    onValueChanged.Raise(amount);
}
