#include "engine/ui/UiEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"

namespace engine {

void UiEvent::Invoke(Component& owner, const char* hook) const {
    Engine& engine = owner.GetEngine();
    const Ui* ui = Ui::Find(engine);
    // By index, each call copied: an action may edit this very list.
    for (std::size_t i = 0; i < persistentCalls.size(); ++i) {
        const PersistentCall call = persistentCalls[i];
        GameObject* target = call.target.Get();
        if (!target) continue;  // its object is gone: nothing to call
        if (!ui || !ui->Actions().Invoke(*target, call.method))
            log::Errorf("UI action \"{}\": no component on {} has it registered", call.method, target->GetPath());
    }
    // A snapshot: a listener may add or remove listeners while the list runs.
    const std::vector<std::function<void()>> snapshot = listeners_;
    for (const auto& listener : snapshot) engine.GuardHook(owner, hook, listener);
}

}  // namespace engine
