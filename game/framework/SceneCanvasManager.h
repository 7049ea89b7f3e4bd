#pragma once
// Wires a scene's "next" button to the test loader on the first frame; a scene
// without one is left as it is.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class SceneCanvasManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SceneCanvasManager>& t) {
        t.Field("nextButton", &SceneCanvasManager::nextButton);
    }

protected:
    void Start() override;

private:
    engine::Handle<engine::Button> nextButton;  // may be left empty
};
