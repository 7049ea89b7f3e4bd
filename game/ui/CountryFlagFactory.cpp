/*
 * Picks flags at random from a configured list. Its size is cached in Awake, so a draw made before
 * then returns none, as for an empty list.
 */
#include "game/ui/CountryFlagFactory.h"

#include "engine/core/Engine.h"

namespace VornGames {

void CountryFlagFactory::Awake() { countryFlagsLength = static_cast<int>(countryFlags.size()); }

std::optional<engine::Sprite> CountryFlagFactory::GetRandomCountryFlag() {
    if (countryFlagsLength <= 0) return std::nullopt;
    const int i = GetEngine().GetRandom().Range(0, countryFlagsLength);
    return countryFlags[static_cast<std::size_t>(i)];
}

}  // namespace VornGames
