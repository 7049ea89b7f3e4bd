#include "game/input/InputReader.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/framework/ConstantContainer.h"
#include "game/utils/Helpers.h"

#include <fmt/format.h>

namespace VornGames {

using Utils::Helpers;

void InputReader::Reflect(engine::TypeBuilder<InputReader>& t) {
    t.Field("lineTemplate", &InputReader::lineTemplate)
        .Required()
        .Field("timeNeededToTSatisfyTutorialDraw", &InputReader::timeNeededToTSatisfyTutorialDraw)
        .Field("maxDrawingLength", &InputReader::maxDrawingLength)
        .Field("CurrentLineTotalLength", &InputReader::CurrentLineTotalLength)
        .Field("draggingLayer", &InputReader::draggingLayer)
        .Field("drawLayer", &InputReader::drawLayer)
        .Field("blockRaycastLayer", &InputReader::blockRaycastLayer)
        .Field("layers", &InputReader::layers)
        .Field("blockRaycastLayerParameter", &InputReader::blockRaycastLayerParameter)
        .Field("lastMousePosition", &InputReader::lastMousePosition)
        .Field("CurrentLine", &InputReader::CurrentLine)
        .Field("isSketching", &InputReader::isSketching)
        .SceneCheck(&InputReader::CheckScene);
}

void InputReader::CheckScene(engine::SceneIssues& issues) const {
    if (maxDrawingLength <= 0.0f)
        issues.Error("maxDrawingLength", fmt::format("an ink budget of {:g} lets no line be drawn: give it more than 0",
                                                     maxDrawingLength));
}

IClickable* InputReader::CurrentIClickable() const {
    return dynamic_cast<IClickable*>(currentIClickable_.Get());
}

// Only one finger is ever reported, so a second finger neither draws nor drags.
void InputReader::Awake() {
    Singleton<InputReader>::Awake();
    engine::Input::Of(GetEngine()).SetMultiTouchEnabled(false);
}

void InputReader::Start() {
    using Names = ConstantContainer::LayerNames;
    const engine::LayerTable& table = GetEngine().GetLayers();
    draggingLayer = table.GetMask(Names::DRAGGABLE);
    drawLayer = table.GetMask(Names::DRAW_LAYER);
    blockRaycastLayer = table.GetMask(Names::BLOCK_RAYCAST);
    layers = table.GetMask(Names::DRAW_LAYER, Names::BLOCK_RAYCAST);
    blockRaycastLayerParameter = static_cast<std::int32_t>(blockRaycastLayer);
}

// The drag step first: in the frame a touch takes an item the draw step is
// skipped, and in the frame it lets go the item is released before drawing.
void InputReader::Update() {
    const engine::Input& input = engine::Input::Of(GetEngine());
    const engine::Touch* touch = input.TouchCount() > 0 ? &input.GetTouch(0) : nullptr;
    DragStep(touch);
    if (!currentIClickable_) DrawStep(touch);
}

void InputReader::CastTouchRay(const engine::Touch& touch, engine::LayerMask mask) {
    hits_.clear();
    engine::Camera* camera = Helpers::MainCamera(GetEngine());
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
    engine::Physics2D::Of(GetEngine()).GetRayIntersectionAll(ray.origin, ray.direction, hits_, kRayLength, mask);
}

bool InputReader::AnyHitBlocks() const {
    for (const engine::RaycastHit2D& hit : hits_) {
        const engine::GameObject* object = hit.gameObject.Get();
        if (object && (std::int32_t{1} << object->GetLayer()) == blockRaycastLayerParameter) return true;
    }
    return false;
}

// A touch that is gone (lifted, canceled, or no longer reported) lets go of the
// item, so the next touch never moves an item it did not take.
void InputReader::DragStep(const engine::Touch* touch) {
    if (!touch || engine::IsFinal(touch->phase)) {
        currentIClickable_.Reset();
        return;
    }
    if (touch->phase == engine::TouchPhase::Began) {
        if (BeganOnUi(*touch)) return;
        CastTouchRay(*touch, draggingLayer);
        if (hits_.empty()) return;
        const engine::RaycastHit2D nearest = hits_.front();
        engine::GameObject* object = nearest.gameObject.Get();
        if (!object) return;
        for (const auto& component : object->Components()) {
            auto* clickable = dynamic_cast<IClickable*>(component.get());
            if (!clickable) continue;
            onPinPullLearned_.Raise();
            currentIClickable_ = component.get();
            clickable->OnFirstScreenTouch({nearest.point.x, nearest.point.y, 0.0f});
            return;
        }
        return;
    }
    if (touch->phase == engine::TouchPhase::Moved) {
        if (IClickable* held = CurrentIClickable()) held->OnFirstScreenTouchOngoing(Helpers::GetMouseWorldPosition(GetEngine()));
    }
}

// A touch that is gone closes the stroke even in a frame the budget blocks, so
// the next touch starts a line of its own instead of dragging ink from this one.
void InputReader::DrawStep(const engine::Touch* touch) {
    const bool touchGone = !touch || engine::IsFinal(touch->phase);
    if (touchGone) CloseStroke();
    if (CurrentLineTotalLength >= maxDrawingLength) {
        onNotAllowedMoreDraw_.Raise();
        return;
    }
    if (touchGone) return;
    if (touch->phase == engine::TouchPhase::Began) BeginStroke(*touch);
    else if (touch->phase == engine::TouchPhase::Moved) MoveStroke(*touch);
}

void InputReader::BeginStroke(const engine::Touch& touch) {
    if (isSketching || BeganOnUi(touch)) return;
    CastTouchRay(touch, layers);
    if (hits_.empty() || AnyHitBlocks()) return;
    const engine::Vec2 start = hits_.front().point;
    isSketching = true;
    engine::GameObject& copy =
        GetEngine().Instantiate(lineTemplate->GetGameObject(), {start.x, start.y, 0.0f}, engine::Quat::Identity());
    CurrentLine = copy.GetComponent<Line>();
    if (Line* line = CurrentLine.Get()) onSketchBegin_.Raise(*line);
    lastMousePosition = start;
}

// A stroke whose line the trimming removed closes: it is never extended again.
void InputReader::MoveStroke(const engine::Touch& touch) {
    if (!isSketching) return;
    if (CurrentLineRemoved()) {
        CloseStroke();
        return;
    }
    CastTouchRay(touch, layers);
    if (AnyHitBlocks()) {
        CloseStroke();
        return;
    }
    if (hits_.empty()) return;  // off the surface: the stroke stays open
    const engine::Vec2 p = hits_.front().point;
    timeNeededToTSatisfyTutorialDraw -= GetEngine().GetTime().deltaTime;
    if (timeNeededToTSatisfyTutorialDraw <= 0.0f) onDrawLineLearned_.Raise();
    CurrentLine->SetPosition(p);
    CurrentLineTotalLength += engine::Vec2::Distance(lastMousePosition, p);
    lastMousePosition = p;
}

// The UI owns a touch that went down on one of its buttons or panels, whatever
// the level's blocked bands (world units) say about the spot.
bool InputReader::BeganOnUi(const engine::Touch& touch) const {
    const engine::Ui* ui = engine::Ui::Find(GetEngine());
    return ui && ui->IsPressOverUi(touch.fingerId);
}

bool InputReader::CurrentLineRemoved() const {
    const Line* line = CurrentLine.Get();
    return !line || line->GetGameObject().IsDestroyPending();
}

}  // namespace VornGames
