#pragma once
// A scene owns its objects. Besides the loaded level there is one scene for
// persistent objects and one holding the templates, which is never live.

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class SceneKind { Loaded, Persistent, Templates };

class Scene {
public:
    Scene(Engine& engine, SceneKind kind, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return name_; }
    [[nodiscard]] int GetBuildIndex() const { return buildIndex_; }
    [[nodiscard]] SceneKind GetKind() const { return kind_; }
    [[nodiscard]] Engine& GetEngine() const { return *engine_; }
    // Live scenes get hooks and are found, drawn and simulated; templates are not.
    [[nodiscard]] bool IsLive() const { return kind_ != SceneKind::Templates; }

    // Root objects in file order.
    [[nodiscard]] std::vector<GameObject*> GetRootObjects() const;
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // Finds "A/B/C" from the roots; nullptr when absent.
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;

private:
    friend class Engine;
    friend class Transform;
    Engine* engine_;
    SceneKind kind_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
};

}  // namespace engine
