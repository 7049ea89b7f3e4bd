#pragma once
// Builds the objects of one scene or template file into a scene: objects in
// file order, depth first, each with its components and field values;
// template placements are copied in; references to objects by path are
// resolved once the whole file is built. Any error throws one LoadError line,
// and the caller discards the scene (nothing is half-loaded).

#include "engine/data/FileReader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
struct ComponentType;
}  // namespace engine

namespace engine::data {

class ObjectTreeReader final : public FileReader {
public:
    // With an empty `templateName` the file is a scene and paths start at its
    // roots; otherwise it is that template and paths start below its root.
    ObjectTreeReader(DataLoader& loader, Scene& scene, std::string file, std::string templateName = {});

    // {"name": ..., "objects": [...]}
    void ReadScene(const nlohmann::json& doc);
    // One object: the template's root.
    GameObject& ReadTemplate(const nlohmann::json& doc);

    void ReferObject(std::string path, std::function<void(GameObject&)> assign) override;
    GameObject& Template(std::string_view name) override;

private:
    struct Pending {
        std::string path;
        std::function<void(GameObject&)> assign;
        std::string objectPath;
        std::string field;
        const void* owner = nullptr;
    };
    struct Prepared {
        const ComponentType* type = nullptr;
        std::unique_ptr<Component> instance;  // null once attached, or for the transform
        const nlohmann::json* entry = nullptr;
        bool isTransform = false;
    };

    void ReadObjectList(const nlohmann::json& list, Transform* parent, const std::string& parentPath,
                        std::string_view listName, int depth);
    GameObject& ReadObject(const nlohmann::json& j, Transform* parent, const std::string& parentPath, int depth);
    std::string ReadName(const nlohmann::json& j, const std::string& parentPath, std::string_view fallback);
    void CheckKeys(const nlohmann::json& j, const std::string& path);
    std::vector<Prepared> PrepareComponents(const nlohmann::json& j, const std::string& path, bool placed,
                                            std::unique_ptr<Transform>& transform);
    GameObject& Place(const nlohmann::json& name, Transform* parent, const std::string& path);
    void ReadPlacement(GameObject& object, const nlohmann::json& j, const std::string& path);
    void AttachComponents(GameObject& object, std::vector<Prepared>& prepared, const std::string& path);
    void ApplyOverrides(GameObject& root, const nlohmann::json& overrides, const std::string& path,
                        std::string_view templateName);
    void DropPending(const Component& component, std::string_view typeName, const nlohmann::json& fields);
    void ResolveReferences();
    [[nodiscard]] GameObject* FindPath(std::string_view path) const;

    Scene& scene_;
    std::string templateName_;
    GameObject* root_ = nullptr;  // a template file's root
    std::vector<Pending> pending_;
};

}  // namespace engine::data
