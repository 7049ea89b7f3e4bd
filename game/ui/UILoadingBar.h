#pragma once
// The loading scene's bar. The engine's load progress only rises in the last
// frame of a load, so the bar fills over the wait the loading scene makes
// (`fillDurationInSecs`, up to 95 %) and never shows less than the real
// progress of the scene's loader; the level replaces it when the load is done.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace VornGames {

}  // namespace VornGames
class SceneSystem;
namespace VornGames {

class UILoadingBar : public engine::Component {
public:
    static constexpr float kWaitShare = 0.95f;  // of the bar the wait alone may fill

    static void Reflect(engine::TypeBuilder<UILoadingBar>& t) {
        t.Field("fill", &UILoadingBar::fill).Field("fillDurationInSecs", &UILoadingBar::fillDurationInSecs);
    }

    // The share of the bar shown, 0..1.
    [[nodiscard]] float Shown() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Image> fill;  // a filled image
    float fillDurationInSecs = 0.8f;

    engine::Handle<::SceneSystem> loader_;
    float elapsed_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace VornGames
