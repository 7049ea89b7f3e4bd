#pragma once
// The methods a scene may name as click actions, registered once per engine
// by the game: `Ui::Of(engine).Actions().Register<GravityChanger>("ChangeGravity",
// &GravityChanger::ChangeGravity)`. A call finds the first component on its
// target object that has a method of that name.

#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UiActions {
public:
    template <class T>
        requires std::is_base_of_v<Component, T>
    void Register(std::string name, void (T::*method)()) {
        byName_[std::move(name)].push_back([method](Component& c) {
            auto* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }

    [[nodiscard]] bool Has(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    // Runs `name` on the first component of `object` that has it; false when none has.
    bool Invoke(GameObject& object, std::string_view name) const;

private:
    std::map<std::string, std::vector<std::function<bool(Component&)>>, std::less<>> byName_;
};

}  // namespace engine
