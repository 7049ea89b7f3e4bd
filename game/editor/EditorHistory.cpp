/*
 * Keeps the snapshots in one list with an index on the current one; undo and redo just move the
 * index.
 */
#include "game/editor/EditorHistory.h"

namespace VornGames::Editor {

void EditorHistory::Reset(nlohmann::json level) {
    steps_.clear();
    steps_.push_back(Step{{}, std::move(level)});
    at_ = 0;
}

bool EditorHistory::Do(std::string label, nlohmann::json level) {
    if (level == Current()) return false;
    steps_.resize(at_ + 1);
    steps_.push_back(Step{std::move(label), std::move(level)});
    // One entry more than kMaxSteps, since 256 undo steps also need the level they started from.
    if (steps_.size() > kMaxSteps + 1) steps_.erase(steps_.begin());
    at_ = steps_.size() - 1;
    return true;
}

bool EditorHistory::Undo() {
    if (!CanUndo()) return false;
    --at_;
    return true;
}

bool EditorHistory::Redo() {
    if (!CanRedo()) return false;
    ++at_;
    return true;
}

}  // namespace VornGames::Editor
