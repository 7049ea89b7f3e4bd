#include "app/RunSummary.h"

#include <nlohmann/json.hpp>

namespace app {

std::string RunSummary::ToJsonLine() const {
    nlohmann::ordered_json j;  // ordered: the line reads the same every run
    j["scene"] = scene;
    j["frames"] = frames;
    j["collected"] = collected;
    j["total"] = total;
    j["stars"] = stars;
    j["restartRolled"] = restartRolled;
    j["lines"] = lines;
    j["ink"] = ink;
    j["inkBudget"] = inkBudget;
    // Replace, not throw, on a scene name that is not valid UTF-8.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
