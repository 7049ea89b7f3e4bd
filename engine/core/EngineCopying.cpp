// Copying objects with their subtrees: Instantiate and the loaders' CopyInto.

#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#include <typeindex>

namespace engine {

// Without a parent the copy lands in the active scene. CopyInto holds hooks back until the subtree
// is complete and its references are remapped, so field notification and then activation see a
// finished object. If hooks are still suppressed by an outer call, activation is skipped here.
GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    GameObject& root = CopyInto(original, scene, parent);
    NotifyFieldsLoaded(root);
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(root);
    return root;
}

GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    ++suppressHooks_;
    GameObject& root = CopySubtree(original, scene);
    // The pose is set while the root has no parent yet, then it is attached with true, where
    // CopyInto passes false to keep the copied local pose.
    root.GetTransform().SetPositionAndRotation(position, rotation);
    if (parent) root.GetTransform().SetParent(parent, true);
    root.RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    --suppressHooks_;
    NotifyFieldsLoaded(root);
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(root);
    return root;
}

// Stops before NotifyFieldsLoaded and RunActivation, which are left to the caller. The suppression
// is a counter, so calls can nest.
GameObject& Engine::CopyInto(const GameObject& original, Scene& scene, Transform* parent) {
    ++suppressHooks_;
    GameObject& root = CopySubtree(original, scene);
    if (parent) root.GetTransform().SetParent(parent, false);
    // activeSelf_ was copied straight into the fields, so the state in the hierarchy is worked out
    // here, after attaching because it depends on the parent.
    root.RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    --suppressHooks_;
    return root;
}

namespace {

// A source object and the index of its parent among the sources (the root's is 0).
struct Source {
    const GameObject* object;
    std::size_t parent;
};

// The subtree depth first, parents before children.
void CollectSources(const GameObject& object, std::size_t parent, std::vector<Source>& out) {
    // Taken before the push, this is the object's own place, which its children get as parent. A
    // root with children A and C, where A holds B, gives root, A, B, C with parents 0, 0, 1, 0.
    const std::size_t index = out.size();
    out.push_back({&object, parent});
    for (const Transform* child : object.GetTransform().Children()) CollectSources(child->GetGameObject(), index, out);
}

}  // namespace

// Makes all objects and transforms first, then the components, and remaps last, since a field may
// refer to something copied later. The returned root has no parent.
GameObject& Engine::CopySubtree(const GameObject& original, Scene& scene) {
    std::vector<Source> sources;
    CollectSources(original, 0, sources);

    RemapTable remap;
    std::vector<GameObject*> copies;
    copies.reserve(sources.size());
    for (const auto& [src, parentIndex] : sources) {
        // The copy of a transform of a derived kind (UI rectangle) is made by its registered type.
        std::unique_ptr<Transform> transform;
        const Transform& st = src->GetTransform();
        if (typeid(st) != typeid(Transform)) {
            const ComponentType* type = types_.FindComponent(std::type_index(typeid(st)));
            if (type) transform.reset(static_cast<Transform*>(type->create().release()));
        }
        GameObject& dst = NewObject(scene, src->name_, std::move(transform));
        dst.tag_ = src->tag_;
        dst.layer_ = src->layer_;
        dst.activeSelf_ = src->activeSelf_;
        Transform& dt = dst.GetTransform();
        dt.localPosition_ = st.localPosition_;
        dt.localRotation_ = st.localRotation_;
        dt.localScale_ = st.localScale_;
        // Object and transform have separate ids, and a reference may hold either. An id missing
        // from the table maps to itself, so references out of the subtree keep their old target.
        remap.ids[src->Id()] = dst.Id();
        remap.ids[st.Id()] = dt.Id();
        // The root's parent index is its own slot, so without this test it would become its own
        // child.
        if (src != &original) {
            // Under the copy of the source's parent, already made (depth first).
            Transform& parent = copies[parentIndex]->GetTransform();
            dt.parent_ = &parent;
            parent.children_.push_back(&dt);
        }
        copies.push_back(&dst);
    }
    // Components: registered fields are the editor data; copy them, then remap.
    std::vector<std::pair<Component*, const ComponentType*>> made;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const GameObject& src = *sources[i].object;
        GameObject& dst = *copies[i];
        for (const auto& c : src.components_) {
            const Component& source = *c;
            const ComponentType* type = types_.FindComponent(std::type_index(typeid(source)));
            Component* target = nullptr;
            // The transform exists already and only takes the fields. Testing it before the type
            // keeps an unregistered transform kind out of the error below.
            if (c.get() == &src.GetTransform()) {
                target = &dst.GetTransform();
            } else if (!type) {
                log::Errorf("{} is not a registered component type and is not copied", c->Describe());
                continue;
            } else if (!c->destroyPending_) {
                target = &dst.AddComponent(type->create());
            }
            // Null here means the source component is awaiting destruction. It gets no entry in
            // the table either.
            if (!target) continue;
            target->enabled_ = c->enabled_;
            if (type) {
                for (const auto& f : type->fields) f.copy(*target, *c);
                made.emplace_back(target, type);
            }
            remap.ids[c->Id()] = target->Id();
        }
    }
    for (auto& [component, type] : made)
        for (const auto& f : type->fields)
            if (f.remap) f.remap(*component, remap);
    return *copies.front();
}

}  // namespace engine
