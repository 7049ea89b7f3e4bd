/*
 * Builds game objects from the JSON tree of a scene or template, depth first. ReadObject makes
 * each object, fresh or copied from a template, then sets its placement, components and overrides
 * before it goes down to the children. Fields that refer to objects by path are only queued in
 * pending_ and are resolved after the whole tree exists, since they may point at objects further
 * down the file. A non-empty templateName_ marks a template file and changes default names, path
 * lookup and references to the template itself. Any error throws and leaves what was built so far
 * to the caller.
 */
#include "engine/data/ObjectTreeReader.h"

#include "engine/data/SceneSize.h"

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"

#include <typeindex>

namespace engine::data {

using nlohmann::json;

namespace {

// Deeper nesting than any level needs is a broken file, not a reason to run out of stack.
constexpr int kMaxDepth = 100;

// Gives null for an absent key, but a pointer to a null value when the key is there with null. The
// pointer leads into `j`, so the document must outlive it.
const json* Member(const json& j, std::string_view key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string JoinPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

Vec3 ReadScale(const json& j, LoadContext& ctx) {
    // A single number scales all axes alike: 2 gives (2, 2, 2).
    if (j.is_number()) {
        const float s = ReadFloat(j);
        return {s, s, s};
    }
    Vec3 s;
    FieldCodec<Vec3>::Read(j, s, ctx);
    if (j.size() == 2) s.z = 1.0f;  // a 2D scale leaves depth alone
    return s;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(DataLoader& loader, Scene& scene, std::string file, std::string templateName)
    : FileReader(loader, std::move(file)), scene_(scene), templateName_(std::move(templateName)) {}

// All keys are checked before the first object is made. "name" is only checked for its type, and a
// scene without "objects" is simply empty.
void ObjectTreeReader::ReadScene(const json& doc) {
    if (!doc.is_object()) Fail({}, {}, "expected an object {\"name\": ..., \"objects\": [...]}");
    for (const auto& [key, value] : doc.items()) {
        if (key == "name") {
            if (!value.is_string()) Fail({}, "name", "expected a string");
        } else if (key != "objects") {
            Fail({}, key, "unknown key (a scene has \"name\" and \"objects\")");
        }
    }
    if (const json* objects = Member(doc, "objects")) ReadObjectList(*objects, nullptr, {}, "objects", 0);
    // Needs the objects in place, so it follows the list; references are resolved only once the
    // size is accepted.
    CheckSceneSize(scene_, file_);
    ResolveReferences();
}

GameObject& ObjectTreeReader::ReadTemplate(const json& doc) {
    if (!doc.is_object()) Fail({}, {}, "expected an object: the template's root");
    // The null parent makes ReadObject treat this object as the template's root and store it in
    // root_, which the reference lookup below depends on.
    GameObject& root = ReadObject(doc, nullptr, {}, 0);
    ResolveReferences();
    return root;
}

void ObjectTreeReader::ReadObjectList(const json& list, Transform* parent, const std::string& parentPath,
                                      std::string_view listName, int depth) {
    if (!list.is_array()) Fail(parentPath, listName, "expected a list of objects");
    // A scene's own list has depth 0 and the children of a template's root depth 1. A list at
    // depth 100 is still read; one at 101 is refused even when empty.
    if (depth > kMaxDepth) Fail(parentPath, listName, fmt::format("objects are nested more than {} deep", kMaxDepth));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An entry that is no object has no name to show, so the error gives its position, as in
        // "children[2]".
        if (!list[i].is_object()) Fail(parentPath, fmt::format("{}[{}]", listName, i), "expected an object");
        ReadObject(list[i], parent, parentPath, depth);
    }
}

// Names are joined with '/' into the paths that references and error lines use, so a slash inside
// one would make a path ambiguous. Duplicate names are not refused here.
std::string ObjectTreeReader::ReadName(const json& j, const std::string& parentPath, std::string_view fallback) {
    const json* name = Member(j, "name");
    if (!name) return std::string(fallback);
    if (!name->is_string()) Fail(parentPath, "name", "expected a string");
    std::string text = name->get<std::string>();
    if (text.find('/') != std::string::npos)
        Fail(JoinPath(parentPath, text), "name", "an object name cannot contain '/' (paths use it)");
    return text;
}

// ReadPlacement passes over keys it does not handle, so a misspelled key is caught only here.
void ObjectTreeReader::CheckKeys(const json& j, const std::string& path) {
    static constexpr std::string_view kKeys[] = {"name",  "layer",    "tag",        "active",   "position", "rotation",
                                                 "scale", "children", "components", "template", "overrides"};
    for (const auto& [key, value] : j.items()) {
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) Fail(path, key, "unknown key");
    }
    // ReadObject reads the template's name through `placed` whenever there are overrides; this
    // check ensures that the pointer is not null then.
    if (j.contains("overrides") && !j.contains("template")) Fail(path, "overrides", "overrides need a \"template\"");
}

GameObject& ObjectTreeReader::ReadObject(const json& j, Transform* parent, const std::string& parentPath, int depth) {
    const json* placed = Member(j, "template");
    // Unnamed objects take the template file's name (its root) or the placed template's.
    std::string fallback = "GameObject";
    // In a template file only the root has no parent. Top-level scene objects have none either,
    // but there templateName_ is empty and they fall to the next case.
    if (!parent && !templateName_.empty()) fallback = templateName_;
    else if (placed && placed->is_string()) fallback = placed->get<std::string>();
    const std::string name = ReadName(j, parentPath, fallback);
    const std::string path = JoinPath(parentPath, name);
    CheckKeys(j, path);

    std::unique_ptr<Transform> transform;
    std::vector<Prepared> components = PrepareComponents(j, path, placed != nullptr, transform);
    // For a placed template `transform` is still null, because PrepareComponents refuses a
    // transform there, and the copy keeps its own.
    GameObject& object = placed ? Place(*placed, parent, path)
                                : scene_.GetEngine().CreateObjectIn(scene_, name, parent, std::move(transform));
    // Place is not told the name, so a copy receives it here; a newly created object already has
    // it.
    object.SetName(name);
    // Set before any component is read, so that a field naming this template can already be given
    // its root.
    if (!parent && !templateName_.empty()) root_ = &object;

    // The order decides which value wins. Fields of a transform entry are read after the placement
    // keys, and overrides come after the components of this entry, so they can reach and replace
    // those. Children are added last, so override paths cannot find them.
    ReadPlacement(object, j, path);
    AttachComponents(object, components, path);
    if (const json* overrides = Member(j, "overrides")) ApplyOverrides(object, *overrides, path, placed->get<std::string>());
    if (const json* children = Member(j, "children"))
        ReadObjectList(*children, &object.GetTransform(), path, "children", depth + 1);
    return object;
}

// Creates the instances and checks their types but sets no fields, as those need the finished
// object. Each result points to its JSON entry for AttachComponents to read later, and the order
// of the file is kept.
std::vector<ObjectTreeReader::Prepared> ObjectTreeReader::PrepareComponents(const json& j, const std::string& path,
                                                                            bool placed,
                                                                            std::unique_ptr<Transform>& transform) {
    // Made before the object, because a transform of a derived kind (a UI
    // rectangle) must be given to the object when it is created.
    std::vector<Prepared> out;
    const json* list = Member(j, "components");
    if (!list) return out;
    if (!list->is_array()) Fail(path, "components", "expected a list of components");
    const TypeRegistry& types = scene_.GetEngine().GetTypes();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string at = fmt::format("components[{}]", i);
        if (!entry.is_object()) Fail(path, at, "expected an object {\"type\": ..., fields...}");
        const json* typeName = Member(entry, "type");
        if (!typeName || !typeName->is_string()) Fail(path, at + ".type", "expected a component type name");
        const ComponentType* type = types.FindComponent(typeName->get<std::string>());
        if (!type) Fail(path, at + ".type", types.UnknownComponentMessage(typeName->get<std::string>()));
        // Checked here so that AttachComponents can take the value as a boolean without asking
        // again.
        if (const json* enabled = Member(entry, "enabled"); enabled && !enabled->is_boolean())
            Fail(path, type->name + ".enabled", "expected true or false");

        Prepared p{type, type->create(), &entry, false};
        if (auto* t = dynamic_cast<Transform*>(p.instance.get())) {
            if (placed) Fail(path, at + ".type", fmt::format("a placed template keeps its own transform; \"{}\" cannot replace it", type->name));
            if (transform) Fail(path, at + ".type", fmt::format("an object has one transform; \"{}\" is a second", type->name));
            // Ownership passes from the component pointer to `transform`. The entry stays in the
            // list with an empty instance, so its fields are still read once the object holds the
            // transform.
            p.instance.release();
            transform.reset(t);
            p.isTransform = true;
        }
        out.push_back(std::move(p));
    }
    return out;
}

GameObject& ObjectTreeReader::Place(const json& name, Transform* parent, const std::string& path) {
    if (!name.is_string()) Fail(path, "template", "expected a template name");
    const std::string templateName = name.get<std::string>();
    // Placing a template in itself would nest without end, while a field may name its own
    // template, as Template allows. Longer loops through other files are found by TemplateFor.
    if (templateName == templateName_) Fail(path, "template", fmt::format("template \"{}\" cannot place itself", templateName));
    GameObject* original = nullptr;
    // AtField returns nothing, so the result leaves the lambda through a pointer; on failure it
    // throws, and the pointer is set whenever the copy below is reached.
    AtField(path, "template", [&] { original = &loader_.TemplateFor(templateName); });
    return scene_.GetEngine().CopyInto(*original, scene_, parent);
}

// Works from the keys that are present, so a placed copy keeps the template's value for each one
// left out. "name", "components" and the other structural keys match no branch and are handled
// elsewhere.
void ObjectTreeReader::ReadPlacement(GameObject& object, const json& j, const std::string& path) {
    Transform& t = object.GetTransform();
    for (const auto& [key, value] : j.items()) {
        // The init captures give the lambda ordinary references, as some compilers refuse to
        // capture structured bindings.
        AtField(path, key, [&, &value = value, &key = key] {
            if (key == "tag") {
                if (!value.is_string()) ThrowWrongType(value, "a string");
                object.SetTag(value.get<std::string>());
            } else if (key == "layer") {
                object.SetLayer(loader_.Layers().Read(value));
            } else if (key == "active") {
                if (!value.is_boolean()) ThrowWrongType(value, "true or false");
                object.SetActive(value.get<bool>());
            } else if (key == "position") {
                Vec3 p;
                FieldCodec<Vec3>::Read(value, p, *this);
                t.SetLocalPosition(p);
            } else if (key == "rotation") {
                Quat q;
                FieldCodec<Quat>::Read(value, q, *this);
                t.SetLocalRotation(q);
            } else if (key == "scale") {
                t.SetLocalScale(ReadScale(value, *this));
            }
        });
    }
}

void ObjectTreeReader::AttachComponents(GameObject& object, std::vector<Prepared>& prepared, const std::string& path) {
    for (Prepared& p : prepared) {
        // The object already owns its transform, and that entry's instance is empty, so only other
        // components are added.
        Component& c = p.isTransform ? object.GetTransform() : object.AddComponent(std::move(p.instance));
        // Switched off before its fields are read; without the key the component keeps the state
        // it was created with.
        if (const json* enabled = Member(*p.entry, "enabled"); enabled && !enabled->get<bool>()) c.SetEnabled(false);
        ReadFields(c, p.type->fields, p.type->name, *p.entry, path, true, {"type", "enabled"});
    }
}

// For an object at "Cup", the key "Count" is looked up below the copy and reported as "Cup/Count".
// The copy is already in the scene, so changes made here do not reach the original template.
void ObjectTreeReader::ApplyOverrides(GameObject& root, const json& overrides, const std::string& path,
                                      std::string_view templateName) {
    // {"Child/Sub": {"BallCollector": {"liquid": "Lava"}}}, "" for the placed root.
    if (!overrides.is_object()) Fail(path, "overrides", "expected {\"object path\": {\"ComponentType\": {fields}}}");
    const TypeRegistry& types = scene_.GetEngine().GetTypes();
    for (const auto& [target, byType] : overrides.items()) {
        Transform* at = (target.empty() || target == ".") ? &root.GetTransform() : root.GetTransform().Find(target);
        if (!at) Fail(path, "overrides", fmt::format("no object \"{}\" in template \"{}\"", target, templateName));
        GameObject& object = at->GetGameObject();
        const std::string objectPath = &object == &root ? path : JoinPath(path, target);
        if (!byType.is_object()) Fail(objectPath, "overrides", "expected {\"ComponentType\": {fields}}");
        for (const auto& [typeName, fields] : byType.items()) {
            const ComponentType* type = types.FindComponent(typeName);
            if (!type) Fail(objectPath, "overrides", types.UnknownComponentMessage(typeName));
            Component* component = nullptr;
            for (const auto& c : object.Components()) {
                const Component& each = *c;  // typeid of a named reference: clang warns on typeid(*c)
                // Matches the exact type, so a component of a derived type is not taken for its
                // base. With several of the same type, the first one gets the override.
                if (!component && std::type_index(typeid(each)) == type->type) component = c.get();
            }
            if (!component) Fail(objectPath, "overrides", fmt::format("the object has no {}", typeName));
            if (!fields.is_object()) Fail(objectPath, "overrides", fmt::format("expected {{fields}} for {}", typeName));
            if (const json* enabled = Member(fields, "enabled")) {
                if (!enabled->is_boolean()) Fail(objectPath, type->name + ".enabled", "expected true or false");
                component->SetEnabled(enabled->get<bool>());
            }
            // Must come before ReadFields, which may queue new references for the same component
            // and field; dropping afterwards would remove those too.
            DropPending(*component, type->name, fields);
            // Required fields may be absent, because an override lists only what it changes, but
            // setting one to null still fails.
            ReadFields(*component, type->fields, type->name, fields, objectPath, false, {"enabled"});
        }
    }
}

// Runs while a field is being read, so the at... members describe that field. They are copied
// because the next field overwrites them, and the error or the override check comes later.
void ObjectTreeReader::ReferObject(std::string path, std::function<void(GameObject&)> assign) {
    pending_.push_back({std::move(path), std::move(assign), atObject_, atField_, atOwner_});
}

void ObjectTreeReader::DropPending(const Component& component, std::string_view typeName, const json& fields) {
    // An override that sets a field again (one the file's own "components" gave)
    // replaces its value: references read into the old value would be resolved
    // into storage that is gone.
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.owner != &component) return false;
        // Labels cover a whole field: an override of "thresholds" on a BallCollector drops every
        // reference queued under "BallCollector.thresholds", whichever list element it came from.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (p.field == fmt::format("{}.{}", typeName, it.key())) return true;
        return false;
    });
}

GameObject& ObjectTreeReader::Template(std::string_view name) {
    // A template naming itself means its own root; copies remap that to themselves.
    if (!templateName_.empty() && name == templateName_ && root_) return *root_;
    return loader_.TemplateFor(name);
}

// Paths in a template start below its root, so the root's own name is not part of them, and an
// empty path or "." is the root. In a scene they start at the top, and an empty path finds
// nothing.
GameObject* ObjectTreeReader::FindPath(std::string_view path) const {
    if (!templateName_.empty()) {
        if (!root_) return nullptr;
        if (path.empty() || path == ".") return root_;
        Transform* t = root_->GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
    return path.empty() ? nullptr : scene_.FindByPath(path);
}

// Resolves in reading order and stops at the first failure, which is reported at the object and
// field that asked, not at the end of the file.
void ObjectTreeReader::ResolveReferences() {
    for (Pending& p : pending_) {
        GameObject* target = FindPath(p.path);
        if (!target) Fail(p.objectPath, p.field, fmt::format("no object at path \"{}\"", p.path));
        try {
            // This runs outside AtField, so a FieldError from the assignment has to be turned into
            // this file's error here, using the stored position.
            p.assign(*target);
        } catch (const FieldError& e) {
            Fail(p.objectPath, p.field, e.what());
        }
    }
    pending_.clear();
}

}  // namespace engine::data
