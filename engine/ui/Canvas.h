#pragma once
// The root of a screen UI: its rectangle is the whole logical screen
// (1080 x 2340 pixels, its world position the screen centre), so every
// element below it has its point on the screen as its world position.
// Canvases draw over the world in ascending sorting order, then in the order
// they were enabled; a canvas below another canvas is a plain element.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Canvas : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

    [[nodiscard]] int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // True when no canvas is above it: it draws its subtree and fills the screen.
    [[nodiscard]] bool IsRootCanvas() const;
    // Sets a root canvas's rectangle to the screen.
    void FitScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
};

}  // namespace engine
