#pragma once
// Gives ink back when the budget is used up: each time the reader says no more
// may be drawn, the oldest line loses its first k - 1 points (k =
// numsOfPointsToDelete) and their length goes back to the budget; a line too
// short for that is removed and the next one is cut instead. Lines are kept
// oldest first, in the order their strokes began.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/input/Line.h"

#include <cstdint>
#include <vector>

namespace VornGames {

class LineManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LineManager>& t);

    // Records a line whose stroke began (the reader's OnSketchBegin).
    void AddToRecordList(Line& line);
    // One trim (the reader's OnNotAllowedMoreDraw).
    void Instance_OnNotAllowedMoreDraw();

    // Drawn lines in the level now: recorded lines with ink (a tap leaves none).
    [[nodiscard]] int LineCount() const;
    // Their total length, world units.
    [[nodiscard]] float InkLength() const;

protected:
    void Start() override;

private:
    // Removes the oldest line, giving its whole length back; false when no line is left.
    bool RemoveOldest(float& used);
    void Cut(Line& target);

    engine::Handle<Line> lineTemplate;   // read by nothing; kept for the level editor
    std::int32_t numsOfPointsToDelete = 1;  // k; 1 trims nothing
    std::vector<engine::Handle<Line>> recordedLines;  // oldest first

    // Working storage of one trim, kept to spare a frame's allocations.
    engine::Handle<Line> line;
    std::vector<engine::Vec3> vectorArray;
    std::vector<engine::Vec3> convertedList;
    std::vector<engine::Vec3> convertedArray;
};

}  // namespace VornGames
