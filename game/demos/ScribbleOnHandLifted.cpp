#include "game/demos/ScribbleOnHandLifted.h"

namespace VornGames {

void ScribbleOnHandLifted::OnEnable() {
    if (MeshDrawer* d = drawer.Get()) d->OnHandLifted().Subscribe(this, &ScribbleOnHandLifted::Assign);
}

void ScribbleOnHandLifted::OnDisable() {
    if (MeshDrawer* d = drawer.Get()) d->OnHandLifted().Unsubscribe(this, &ScribbleOnHandLifted::Assign);
}

void ScribbleOnHandLifted::Assign(std::shared_ptr<engine::Mesh> mesh) {
    if (Scribble* s = scribble.Get()) s->AssignScribble(std::move(mesh));
}

}  // namespace VornGames
