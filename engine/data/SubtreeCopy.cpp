/*
 * Copies an object tree in two passes. The first walks depth first, makes each object with its
 * components and notes which new id stands for which old one; the second rewrites references held
 * in component fields. The id table and the list of made components are shared by both passes, so
 * the second must wait until the walk is done.
 */
#include "engine/data/SubtreeCopy.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <typeindex>
#include <utility>
#include <vector>

namespace engine::data {

namespace {

class Copier {
public:
    Copier(Engine& engine, Scene& scene) : engine_(engine), types_(engine.GetTypes()), scene_(scene) {}

    GameObject& Copy(const GameObject& src, Transform* parent) {
        const Transform& st = src.GetTransform();
        const ComponentType* transformType = nullptr;
        std::unique_ptr<Transform> transform;
        // A plain Transform needs no instance made here: transformType stays null, and its
        // placement is carried over by the setters below.
        if (typeid(st) != typeid(Transform)) {
            // A transform of a derived kind (a UI rectangle) is made by its registered type.
            transformType = types_.FindComponent(std::type_index(typeid(st)));
            // The cast holds because the type was looked up by the transform's own dynamic type;
            // release hands ownership from the component pointer to the Transform pointer.
            if (transformType) transform.reset(static_cast<Transform*>(transformType->create().release()));
        }
        GameObject& dst = engine_.CreateObjectIn(scene_, src.GetName(), parent, std::move(transform));
        dst.SetTag(src.GetTag());
        dst.SetLayer(src.GetLayer());
        if (!src.IsActiveSelf()) dst.SetActive(false);
        Transform& dt = dst.GetTransform();
        dt.SetLocalPosition(st.GetLocalPosition());
        dt.SetLocalRotation(st.GetLocalRotation());
        dt.SetLocalScale(st.GetLocalScale());
        remap_.ids[src.Id()] = dst.Id();

        for (const auto& c : src.Components()) {
            const bool isTransform = c.get() == &st;
            const Component& each = *c;  // typeid of a named reference: clang warns on typeid(*c)
            const ComponentType* type = isTransform ? transformType : types_.FindComponent(std::type_index(typeid(each)));
            Component* target = nullptr;
            // The new object already has its transform, so the copy fills that one instead of
            // adding a second.
            if (isTransform) {
                target = &dt;
            } else if (!type) {
                log::Errorf("{} is not a registered component type and is not copied", c->Describe());
                continue;
            } else if (!c->IsDestroyPending()) {
                target = &dst.AddComponent(type->create());
            }
            // A component waiting to be destroyed has no target and is left out, so it gets no
            // entry in the id table either.
            if (!target) continue;
            if (!c->IsEnabled()) target->SetEnabled(false);
            if (type) {
                for (const auto& f : type->fields) f.copy(*target, *c);
                made_.emplace_back(target, type);
            }
            remap_.ids[c->Id()] = target->Id();
        }
        // Children come after their parent's transform exists, since that transform is what they
        // are attached to.
        for (const Transform* child : st.Children()) Copy(child->GetGameObject(), &dt);
        return dst;
    }

    // Once the whole subtree exists, references into it point at the copy.
    void Remap() {
        for (auto& [component, type] : made_)
            for (const auto& f : type->fields)
                if (f.remap) f.remap(*component, remap_);
    }

private:
    Engine& engine_;
    const TypeRegistry& types_;
    Scene& scene_;
    RemapTable remap_;
    std::vector<std::pair<Component*, const ComponentType*>> made_;
};

}  // namespace

GameObject& CopySubtreeInto(Engine& engine, const GameObject& original, Scene& scene, Transform* parent) {
    // A fresh Copier for each call keeps the id table to this one subtree, so ids from an earlier
    // copy cannot leak into the remapping.
    Copier copier(engine, scene);
    GameObject& root = copier.Copy(original, parent);
    copier.Remap();
    return root;
}

}  // namespace engine::data
