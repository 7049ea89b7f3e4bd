#include "game/input/LineManager.h"

#include "engine/core/GameObject.h"
#include "game/input/InputReader.h"
#include "game/utils/ObjectPoolExtensions.h"

#include <algorithm>

namespace VornGames {

void LineManager::Reflect(engine::TypeBuilder<LineManager>& t) {
    t.Field("lineTemplate", &LineManager::lineTemplate)
        .Field("numsOfPointsToDelete", &LineManager::numsOfPointsToDelete)
        .Field("recordedLines", &LineManager::recordedLines)
        .Field("line", &LineManager::line)
        .Field("vectorArray", &LineManager::vectorArray)
        .Field("convertedList", &LineManager::convertedList)
        .Field("convertedArray", &LineManager::convertedArray);
}

void LineManager::Start() {
    engine::Handle<InputReader> reader = InputReader::Instance(GetEngine());
    if (!reader) return;
    reader->OnSketchBegin().Subscribe(this, &LineManager::AddToRecordList);
    reader->OnNotAllowedMoreDraw().Subscribe(this, &LineManager::Instance_OnNotAllowedMoreDraw);
}

void LineManager::AddToRecordList(Line& newLine) { recordedLines.emplace_back(newLine); }

// The usual case cuts the oldest line. One too short for a cut is removed whole
// and the next line is cut the usual way when it holds at least k points; else
// the trim stops there, so renderer and Points always lose the same points.
void LineManager::Instance_OnNotAllowedMoreDraw() {
    std::erase_if(recordedLines, [](const engine::Handle<Line>& l) { return !l; });
    engine::Handle<InputReader> reader = InputReader::Instance(GetEngine());
    if (recordedLines.empty() || !reader) return;
    const int k = numsOfPointsToDelete;
    float& used = reader->CurrentLineTotalLength;
    if (recordedLines.front()->GetPositionCount() < k) {
        if (!RemoveOldest(used)) return;
        if (recordedLines.front()->GetPositionCount() < k) return;
    }
    line = recordedLines.front();
    used -= line->CalculateLength(k);
    Cut(*line);
}

bool LineManager::RemoveOldest(float& used) {
    Line& oldest = *recordedLines.front();
    used -= oldest.CalculateLength(oldest.GetPositionCount());
    recordedLines.erase(recordedLines.begin());
    ObjectPoolExtensions::Recycle(oldest.GetGameObject());
    return !recordedLines.empty();
}

// The line starts again at its former point k - 1. Its collider takes the
// shortened points at once, so no ball rests on ink that is no longer drawn.
void LineManager::Cut(Line& target) {
    const int count = target.GetPositionCount();
    vectorArray.resize(static_cast<std::size_t>(count));
    target.GetPositionsOnLine(vectorArray);
    const std::size_t cut = static_cast<std::size_t>(std::max(numsOfPointsToDelete - 1, 0));
    convertedList.assign(vectorArray.begin(), vectorArray.end());
    convertedList.erase(convertedList.begin(), convertedList.begin() + static_cast<std::ptrdiff_t>(std::min(cut, convertedList.size())));
    target.Points.erase(target.Points.begin(),
                        target.Points.begin() + static_cast<std::ptrdiff_t>(std::min(cut, target.Points.size())));
    convertedArray.assign(convertedList.begin(), convertedList.end());
    target.SetPositions(convertedArray);
    target.SetColliderFromPoints();
    convertedList.clear();
}

int LineManager::LineCount() const {
    return static_cast<int>(std::count_if(recordedLines.begin(), recordedLines.end(), [](const engine::Handle<Line>& l) {
        const Line* drawn = l.Get();
        return drawn && !drawn->GetGameObject().IsDestroyPending() && drawn->GetPositionCount() > 0;
    }));
}

float LineManager::InkLength() const {
    float ink = 0.0f;
    for (const engine::Handle<Line>& l : recordedLines) {
        const Line* drawn = l.Get();
        if (drawn && !drawn->GetGameObject().IsDestroyPending()) ink += drawn->CalculateLength(drawn->GetPositionCount());
    }
    return ink;
}

}  // namespace VornGames
