#pragma once
// Level wiring for the stroke tools: hands every strip a MeshDrawer finishes
// to a Scribble, which shows it and makes it solid. A level without it leaves
// the drawer's strips to whoever listens.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "game/demos/MeshDrawer.h"
#include "game/demos/Scribble.h"

#include <memory>

namespace VornGames {

class ScribbleOnHandLifted : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScribbleOnHandLifted>& t) {
        t.Field("drawer", &ScribbleOnHandLifted::drawer).Required().Field("scribble", &ScribbleOnHandLifted::scribble).Required();
    }

protected:
    void OnEnable() override;

private:
    void Assign(std::shared_ptr<engine::Mesh> mesh);

    engine::Handle<MeshDrawer> drawer;
    engine::Handle<Scribble> scribble;
};

}  // namespace VornGames
