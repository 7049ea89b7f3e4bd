#pragma once
// Copying an object with its subtree into a given scene, as placing a
// template in a scene or template file does. Engine::Instantiate always copies
// into the active scene; a file being built may be a scratch scene.

namespace engine {
class Engine;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::data {

// Copies `original` (names, tags, layers, active flags, local placement and the
// registered fields of every component) under `parent` in `scene`, depth first,
// and remaps references inside the copy to the copy. No hooks run: call it while
// a scene is being built or into a scene that is not live.
GameObject& CopySubtreeInto(Engine& engine, const GameObject& original, Scene& scene, Transform* parent);

}  // namespace engine::data
