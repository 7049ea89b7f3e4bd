#pragma once
// A component that writes every hook it receives into a shared journal.

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    static void Reflect(engine::TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label); }

    void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Note("OnEnable"); if (onEnable) onEnable(*this); }
    void Start() override { Note("Start"); if (onStart) onStart(*this); }
    void Update() override { Note("Update"); if (onUpdate) onUpdate(*this); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); if (onDisable) onDisable(*this); }
    void OnDestroy() override { Note("OnDestroy"); if (onDestroy) onDestroy(*this); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

// Adds a Recorder labelled `label` writing to `journal`.
inline Recorder& AddRecorder(engine::GameObject& object, Journal& journal, std::string label) {
    // Set the journal before the hooks run, so an active object's Awake is seen.
    engine::Engine& e = object.GetEngine();
    (void)e;
    auto r = std::make_unique<Recorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return static_cast<Recorder&>(object.AddComponent(std::move(r)));
}

// Only the entries of `journal` that end in `.hook`.
inline Journal Only(const Journal& journal, const std::string& hook) {
    Journal out;
    for (const auto& s : journal)
        if (s.size() > hook.size() && s.compare(s.size() - hook.size(), hook.size(), hook) == 0 &&
            s[s.size() - hook.size() - 1] == '.')
            out.push_back(s);
    return out;
}

}  // namespace enginetest
