#pragma once
// The HUD's ink meter: a bar that empties as the player draws, from the
// level's whole budget to nothing. Once the budget is used up every new bit
// of ink trims the oldest line (which gives some of the bar back), and the
// meter says so while it happens and `kTrimShowsForSecs` after: the bar turns
// `trimColor` and its label reads "TRIM" instead of "INK".

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"

namespace VornGames {

class UIInkMeter : public engine::Component {
public:
    static constexpr const char* kInkLabel = "INK";
    static constexpr const char* kTrimLabel = "TRIM";
    static constexpr float kTrimShowsForSecs = 0.75f;

    static void Reflect(engine::TypeBuilder<UIInkMeter>& t) {
        t.Field("fill", &UIInkMeter::fill)
            .Field("label", &UIInkMeter::label)
            .Field("inkColor", &UIInkMeter::inkColor)
            .Field("trimColor", &UIInkMeter::trimColor);
    }

    // Share of the budget still free, 0..1 (1 in a level without a reader).
    [[nodiscard]] float InkLeft() const { return inkLeft_; }
    [[nodiscard]] bool IsTrimming() const { return trimming_; }

    void Start() override;
    void Update() override;

private:
    void InputReader_OnNotAllowedMoreDraw();

    engine::Handle<engine::Image> fill;    // a filled image: its fill amount is the ink left
    engine::Handle<engine::UiText> label;  // "INK", or "TRIM" once the budget is used up
    engine::Color inkColor{0.36f, 0.75f, 1.0f, 1.0f};
    engine::Color trimColor{0.95f, 0.45f, 0.3f, 1.0f};

    float inkLeft_ = 1.0f;
    bool trimming_ = false;
    bool shown_ = false;  // the colours and the label were set once
    float sinceTrim_ = 1e9f;  // seconds since the reader last hit the budget
};

}  // namespace VornGames
