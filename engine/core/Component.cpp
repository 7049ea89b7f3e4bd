/*
 * Passes a component's requests on to its game object and the engine's routine scheduler, and
 * turns changes of the enabled flag into engine calls where hooks may run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->IsActiveInHierarchy(); }

bool Component::IsDestroyPending() const { return destroyPending_ || (gameObject_ && gameObject_->IsDestroyPending()); }

std::string Component::Describe() const {
    return TypeNameOf(*this) + " on " + (gameObject_ ? gameObject_->GetPath() : std::string("nothing"));
}

// The flag is stored before the checks, so a change made on an inactive object is kept although no
// hook runs then. Setting the current value again does nothing, which avoids repeated Enable or
// Disable calls.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->IsActiveInHierarchy() || IsDestroyPending()) return;
    Engine& engine = GetEngine();
    if (engine.HooksSuppressed() || !gameObject_->GetScene().IsLive()) return;
    if (enabled) engine.Enable(*this);
    else engine.Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetEngine().GetRoutines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle routine) { GetEngine().GetRoutines().Stop(routine); }

void Component::StopAllRoutines() { GetEngine().GetRoutines().StopAll(*this); }

}  // namespace engine
