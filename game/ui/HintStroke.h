#pragma once
// The ghost of a hint: a drawn path with no collider, so balls pass through it,
// and outside the ink budget. It fades from its colour to clear over its
// duration and then removes its object.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

class HintStroke : public engine::Component {
public:
    static constexpr float kTolerance = 1e-4f;  // seconds; frame times summed in float fall a hair short

    static void Reflect(engine::TypeBuilder<HintStroke>& t) {
        t.Field("fadeDurationInSecs", &HintStroke::fadeDurationInSecs);
    }

    void SetFadeDuration(float seconds) { fadeDurationInSecs = seconds; }
    // 1 when just shown, 0 when faded out.
    [[nodiscard]] float Opacity() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float fadeDurationInSecs = 2.0f;
    float startAlpha_ = 1.0f;
    float elapsed_ = 0.0f;
};

}  // namespace VornGames
