#pragma once
// The editor's undo and redo: every action that changes the level leaves the
// whole level behind it as a snapshot, so undo and redo give back exactly the
// level that was (a level is a few tens of kilobytes; 256 of them are nothing).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace VornGames::Editor {

class EditorHistory {
public:
    static constexpr std::size_t kMaxSteps = 256;  // undo steps kept; the oldest go first

    // Starts over from `level`, with nothing to undo.
    void Reset(nlohmann::json level);
    // Keeps `level` as the result of the action `label`; the redo steps are dropped.
    // A level equal to the current one is no action and returns false.
    bool Do(std::string label, nlohmann::json level);
    bool Undo();
    bool Redo();

    [[nodiscard]] const nlohmann::json& Current() const { return steps_[at_].level; }
    [[nodiscard]] bool CanUndo() const { return at_ > 0; }
    [[nodiscard]] bool CanRedo() const { return at_ + 1 < steps_.size(); }
    [[nodiscard]] std::size_t UndoSteps() const { return at_; }
    // What undo would take back, or redo would do again ("" when nothing).
    [[nodiscard]] std::string UndoLabel() const { return CanUndo() ? steps_[at_].label : std::string(); }
    [[nodiscard]] std::string RedoLabel() const { return CanRedo() ? steps_[at_ + 1].label : std::string(); }

private:
    struct Step {
        std::string label;  // the action that made this level
        nlohmann::json level;
    };
    std::vector<Step> steps_{Step{}};
    std::size_t at_ = 0;
};

}  // namespace VornGames::Editor
