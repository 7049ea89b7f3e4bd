#pragma once
// A line of text the hint button shows for a moment ("No hint found"): it
// fades from its colour to clear over its duration and then removes its object.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

class HintNote : public engine::Component {
public:
    static constexpr float kTolerance = 1e-4f;  // seconds; frame times summed in float fall a hair short

    static void Reflect(engine::TypeBuilder<HintNote>& t) {
        t.Field("fadeDurationInSecs", &HintNote::fadeDurationInSecs);
    }

    void SetFadeDuration(float seconds) { fadeDurationInSecs = seconds; }

protected:
    void Awake() override;
    void Update() override;

private:
    float fadeDurationInSecs = 2.0f;
    float startAlpha_ = 1.0f;
    float elapsed_ = 0.0f;
};

}  // namespace VornGames
