/*
 * Subscribes on enable and forwards each raised mesh to the scribble.
 */
#include "game/demos/ScribbleOnHandLifted.h"

namespace VornGames {

void ScribbleOnHandLifted::OnEnable() {
    if (MeshDrawer* d = drawer.Get()) Listen(d->OnHandLifted(), this, &ScribbleOnHandLifted::Assign);
}

void ScribbleOnHandLifted::Assign(std::shared_ptr<engine::Mesh> mesh) {
    // A null mesh is passed on too, which clears the scribble.
    if (Scribble* s = scribble.Get()) s->AssignScribble(std::move(mesh));
}

}  // namespace VornGames
