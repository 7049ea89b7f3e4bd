#pragma once
// Demo of a self-saving resource: shows its amount as "Current level: N" on the text
// label of its own object, and again after every change.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "game/save/Resource.h"

#include <memory>

class LevelTextViewer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelTextViewer>& t) {
        t.Field("levelProgression", &LevelTextViewer::levelProgression).Required();
    }

    void OnEnable() override;
    void Start() override;

private:
    // The amount passed by the event is the resource's own: the text reads the resource.
    void UpdateText(int value);

    std::shared_ptr<Resource> levelProgression;  // the resource shown
    engine::Handle<engine::TextLabel> levelText;  // found on this object on the first frame
};
