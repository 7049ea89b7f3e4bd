#pragma once
// Sizes its object's rectangle to what it holds: the preferred size of the
// layout group on the same object, else of the label on it. Runs in the
// layout pass before the groups place their children.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class TextCache;

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BRIM_ENUM_NAMES(FitMode, "Unconstrained", "MinSize", "PreferredSize")

class ContentSizeFitter : public Component {
public:
    static void Reflect(TypeBuilder<ContentSizeFitter>& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    [[nodiscard]] FitMode GetHorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode m) { horizontalFit = m; }
    [[nodiscard]] FitMode GetVerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode m) { verticalFit = m; }

    // Resizes the object's rectangle; `text` measures labels (may be null).
    void Fit(TextCache* text);

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
