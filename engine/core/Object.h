#pragma once
// Base of everything a handle can point at: scene objects and components.

#include "engine/core/ObjectId.h"

#include <string>

namespace engine {

class Engine;

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return id_; }
    [[nodiscard]] Engine& GetEngine() const { return *engine_; }
    // Destruction has been requested; carried out at the end of the frame.
    [[nodiscard]] virtual bool IsDestroyPending() const = 0;
    // "BallCollector on Cup/Collector", for error messages.
    [[nodiscard]] virtual std::string Describe() const = 0;

protected:
    Object() = default;

private:
    friend class Engine;
    friend class GameObject;
    void Bind(Engine& engine, ObjectId id) { engine_ = &engine; id_ = id; }

    Engine* engine_ = nullptr;
    ObjectId id_{};
};

// Readable type name of an object ("BallCollector"), without namespaces.
std::string TypeNameOf(const Object& object);
std::string DemangledName(const char* mangled);

}  // namespace engine
