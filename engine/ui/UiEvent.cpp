#include "engine/ui/UiEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"

namespace engine {

void UiEvent::Invoke(Engine& engine) const {
    const Ui* ui = Ui::Find(engine);
    for (const PersistentCall& call : persistentCalls) {
        GameObject* target = call.target.Get();
        if (!target) continue;  // its object is gone: nothing to call
        if (!ui || !ui->Actions().Invoke(*target, call.method))
            log::Errorf("UI action \"{}\": no component on {} has it registered", call.method, target->GetPath());
    }
    // A snapshot: a listener may add or remove listeners while the list runs.
    const std::vector<std::function<void()>> snapshot = listeners_;
    for (const auto& listener : snapshot) listener();
}

}  // namespace engine
