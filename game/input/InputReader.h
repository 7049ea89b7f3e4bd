#pragma once
// Where the player's finger enters a level. Every frame the reader reads the
// first touch: a touch that began on a draggable item is that item's until it
// ends (drag step); otherwise the touch draws (draw step): it opens a stroke on
// the drawing surface, makes a Line from the template, and every move extends
// it, within one length budget shared by all strokes of the level.
//
// Events, raised inside the reader's frame hook:
//   OnSketchBegin(line)    a stroke opened; its line was just made
//   OnNotAllowedMoreDraw   every draw-step frame while the used length is at or above the budget
//   OnDrawLineLearned      every moving draw frame once the tutorial's drawing time has run out
//   OnPinPullLearned       a touch began on a draggable item, before the item is told

#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchPhase.h"
#include "engine/core/LayerTable.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/framework/Singleton.h"
#include "game/input/IClickable.h"
#include "game/input/Line.h"

#include <cstdint>
#include <vector>

namespace engine {
struct Touch;
}

namespace VornGames {

class InputReader : public Singleton<InputReader> {
public:
    static constexpr float RESOLUTION = 0.175f;  // kept for level tools; the spacing of points is Line::kSpacing
    static constexpr float kRayLength = 999.0f;  // world units along the touch ray

    static void Reflect(engine::TypeBuilder<InputReader>& t);
    // For the scene checks: a budget of 0 or less lets no stroke be drawn.
    void CheckScene(engine::SceneIssues& issues) const;

    [[nodiscard]] engine::EventSink<Line&> OnSketchBegin() { return engine::EventSink<Line&>(onSketchBegin_); }
    [[nodiscard]] engine::EventSink<> OnNotAllowedMoreDraw() { return engine::EventSink<>(onNotAllowedMoreDraw_); }
    [[nodiscard]] engine::EventSink<> OnDrawLineLearned() { return engine::EventSink<>(onDrawLineLearned_); }
    [[nodiscard]] engine::EventSink<> OnPinPullLearned() { return engine::EventSink<>(onPinPullLearned_); }

    // Length used so far by all strokes, world units; the trimming lowers it.
    float CurrentLineTotalLength = 0.0f;
    // The line of the open stroke, or of the last one; empty before the first stroke.
    engine::Handle<Line> CurrentLine;

    // The level's length budget, world units.
    [[nodiscard]] float MaxDrawingLength() const { return maxDrawingLength; }
    [[nodiscard]] bool IsSketching() const { return isSketching; }
    // The item being dragged, or null.
    [[nodiscard]] IClickable* CurrentIClickable() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void DragStep(const engine::Touch* touch);
    void DrawStep(const engine::Touch* touch);
    void BeginStroke(const engine::Touch& touch);
    void MoveStroke(const engine::Touch& touch);
    void CloseStroke() { isSketching = false; }
    // Hits of the touch ray on `mask` into hits_, nearest first.
    void CastTouchRay(const engine::Touch& touch, engine::LayerMask mask);
    [[nodiscard]] bool AnyHitBlocks() const;
    [[nodiscard]] bool BeganOnUi(const engine::Touch& touch) const;
    // The stroke's line is gone or going (the trimming took it).
    [[nodiscard]] bool CurrentLineRemoved() const;

    engine::Handle<Line> lineTemplate;
    float timeNeededToTSatisfyTutorialDraw = 1.2f;  // seconds of moving draw still needed
    float maxDrawingLength = 0.0f;
    engine::LayerMask draggingLayer = 0;
    engine::LayerMask drawLayer = 0;
    engine::LayerMask blockRaycastLayer = 0;
    engine::LayerMask layers = 0;  // drawing rays: the surface and the blocked areas
    std::int32_t blockRaycastLayerParameter = 0;
    engine::Vec2 lastMousePosition{};
    bool isSketching = false;
    engine::Handle<engine::Component> currentIClickable_;  // the component that implements IClickable

    engine::Event<Line&> onSketchBegin_;
    engine::Event<> onNotAllowedMoreDraw_;
    engine::Event<> onDrawLineLearned_;
    engine::Event<> onPinPullLearned_;
    std::vector<engine::RaycastHit2D> hits_;  // reused by every ray
};

}  // namespace VornGames
