/*
 * Hands the caller's type registry each render component type paired with a text name, and keeps
 * no state of its own. The name is a separate string, so renaming a C++ class leaves scenes that
 * use the old name loading as before.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.RegisterComponent<Camera>("Camera");
    types.RegisterComponent<SpriteRenderer>("SpriteRenderer");
    types.RegisterComponent<LineRenderer>("LineRenderer");
    types.RegisterComponent<MeshFilter>("MeshFilter");
    types.RegisterComponent<MeshRenderer>("MeshRenderer");
    types.RegisterComponent<ParticleSystem>("ParticleSystem");
    types.RegisterComponent<TextLabel>("TextLabel");
}

}  // namespace engine
