#pragma once
// A frames-per-second read-out in the world: the mean rate of the last 50
// frames, in real (unscaled) time, so slow motion or a pause does not change it.
// Until the ring of 50 has filled, the empty entries count as 0 s, so the
// read-out starts high and settles.

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"

#include <array>

namespace VornGames {

class UIFPSDisplayer : public engine::Component {
public:
    static constexpr int kFrames = 50;

    static void Reflect(engine::TypeBuilder<UIFPSDisplayer>& t) { t.Field("fpsText", &UIFPSDisplayer::fpsText); }

    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::TextLabel> fpsText;
    int lastFrameIndex = 0;
    std::array<float, kFrames> frameDeltaTimeArray{};
};

}  // namespace VornGames
