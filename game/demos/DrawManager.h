#pragma once
// Free-hand strokes with the pointer, without a length budget: a press on the
// drawing surface copies the line template there, the held pointer extends the
// line while it stays over the surface, and the stroke ends when the pointer
// leaves the surface while held or is released over it; each end raises
// OnLineSketchCompleted with the stroke's line (none when it is already gone,
// logged as "null"). It draws nothing while the input reader holds a draggable
// item, and acts as if nothing were held in a scene without an input reader.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/LayerTable.h"
#include "game/input/InputReader.h"
#include "game/input/Line.h"

namespace VornGames::Managers {

class DrawManager : public engine::Component {
public:
    static constexpr float RESOLUTION = 0.15f;   // the point spacing of Line
    static constexpr float kRayLength = 999.0f;  // world units along the pointer's ray

    static void Reflect(engine::TypeBuilder<DrawManager>& t) {
        t.Field("drawLayer", &DrawManager::drawLayer)
            .Field("lineTemplate", &DrawManager::lineTemplate)
            .Required()
            .Field("inputReader", &DrawManager::inputReader)
            .Field("currentLine", &DrawManager::currentLine)
            .Field("isSketching", &DrawManager::isSketching);
    }

    // A finished stroke's line (null when it was destroyed before the end).
    [[nodiscard]] engine::EventSink<Line*> OnLineSketchCompleted() { return engine::EventSink<Line*>(onLineSketchCompleted_); }

    [[nodiscard]] bool IsSketching() const { return isSketching; }
    [[nodiscard]] engine::Handle<Line> CurrentLine() const { return currentLine; }

    // The variant for a camera whose pointer point lies on the surface: it
    // copies and extends lines under the pointer's world point, keeping no
    // stroke state and raising nothing. The frame does not call it.
    void DrawOrthographic();

protected:
    void Awake() override;
    void Update() override;

private:
    void DrawPerspective();
    void EndStroke();
    Line* CopyLineAt(engine::Vec2 point);  // also kept as currentLine: callers may ignore it

    engine::Event<Line*> onLineSketchCompleted_;
    engine::LayerMask drawLayer = 0;
    engine::Handle<Line> lineTemplate;
    engine::Handle<InputReader> inputReader;
    engine::Handle<Line> currentLine;
    bool isSketching = false;
};

}  // namespace VornGames::Managers
