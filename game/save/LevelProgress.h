#pragma once
// The player's progress over the levels, for the level list: the best stars
// reached in each level ("BestStars_003" for build index 3) and the furthest
// level reached ("FurthestLevel", a build index, 2 when nothing is stored).
// The component sits in every level: on its first frame it marks the level as
// reached, and whenever the star judge awards a star it keeps the best count.

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace VornGames {

class LevelCompletionSuccessManager;

class LevelProgress : public engine::Component {
public:
    static constexpr std::string_view kFurthestLevelKey = "FurthestLevel";

    static void Reflect(engine::TypeBuilder<LevelProgress>& /*t*/) {}

    // "BestStars_" and the build index in three digits.
    [[nodiscard]] static std::string BestStarsKey(int buildIndex);
    // 0..3; 0 when the level never earned a star.
    [[nodiscard]] static int BestStars(const engine::PreferenceStore& prefs, int buildIndex);
    // The furthest level scene reached, at least the first one (2).
    [[nodiscard]] static int FurthestLevel(const engine::PreferenceStore& prefs);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void LevelCompletionSuccessManager_OnStarEarned(int star);

    engine::Handle<LevelCompletionSuccessManager> judge;
};

}  // namespace VornGames
