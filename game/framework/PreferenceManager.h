#pragma once
// Keeps the role loader's level counter "CurrentLevel" (1 = the first level) in
// the preference store. `instance` is the first one created that is still alive;
// later ones are left alone.

#include "engine/core/TypeRegistry.h"
#include "game/utils/EngineInstance.h"

#include <string_view>

class PreferenceManager : public engine::Component {
public:
    static constexpr std::string_view kCurrentLevelKey = "CurrentLevel";

    [[nodiscard]] static engine::Handle<PreferenceManager> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<PreferenceManager>::In(engine);
    }

    // The stored "CurrentLevel", 1 when nothing is stored.
    [[nodiscard]] int CurrentLevel() const;
    void SetCurrentLevel(int targetValue);
    // Stores CurrentLevel() + 1 (the canvas next-level button); at the largest
    // integer the counter stays there instead of wrapping to a negative level.
    void AdvanceCurrentLevel();

protected:
    void Awake() override;

private:
};
