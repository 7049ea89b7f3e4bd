#pragma once
// Hands out the flags of the leaderboard rows: a random country flag for an
// invented player, the world flag for the player's own row.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <vector>

namespace VornGames {

class CountryFlagFactory : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CountryFlagFactory>& t) {
        t.Field("countryFlags", &CountryFlagFactory::countryFlags).Field("worldFlag", &CountryFlagFactory::worldFlag);
    }

    // A flag drawn uniformly from the list; none when the list is empty (a blank flag).
    [[nodiscard]] std::optional<engine::Sprite> GetRandomCountryFlag();
    [[nodiscard]] engine::Sprite GetWorldFlag() const { return worldFlag; }

    void Awake() override;

private:
    std::vector<engine::Sprite> countryFlags;
    engine::Sprite worldFlag{engine::SpriteShape::Flag, "WORLD"};
    int countryFlagsLength = 0;
};

}  // namespace VornGames
