/*
 * Turns the pointer into strokes: a ray from the main camera is tested against drawLayer, and the
 * result decides whether a press copies the template, a hold adds a point or the stroke ends.
 * isSketching carries the stroke across frames, and currentLine holds the copy that receives the
 * points. The orthographic variant shares only the copying and currentLine.
 */
#include "game/demos/DrawManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/utils/Helpers.h"

namespace VornGames::Managers {

using Utils::Helpers;

// The search replaces whatever reader the scene file put in this field.
void DrawManager::Awake() { inputReader = GetEngine().FindObjectOfType<InputReader>(); }

void DrawManager::Update() {
    const InputReader* reader = inputReader.Get();
    if (!reader || !reader->CurrentIClickable()) DrawPerspective();
}

Line* DrawManager::CopyLineAt(engine::Vec2 point) {
    engine::GameObject& copy =
        GetEngine().Instantiate(lineTemplate->GetGameObject(), {point.x, point.y, 0.0f}, engine::Quat::Identity());
    currentLine = copy.GetComponent<Line>();
    return currentLine.Get();
}

// Press, hold and release are looked at in that order in one frame, so a
// stroke gets its first point in the frame of the press.
void DrawManager::DrawPerspective() {
    const engine::Input& input = engine::Input::Of(GetEngine());
    const engine::Camera* camera = Helpers::MainCamera(GetEngine());
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(input.MousePosition());
    const engine::RaycastHit2D hit =
        engine::Physics2D::Of(GetEngine()).GetRayIntersection(ray.origin, ray.direction, kRayLength, drawLayer);
    if (input.GetMouseButtonDown(0)) {
        if (isSketching) return;
        if (hit) {
            isSketching = true;
            CopyLineAt(hit.point);
        }
    }
    if (input.GetMouseButton(0)) {
        // Sliding onto the surface with the pointer already down starts no stroke; the press
        // itself must hit.
        if (!isSketching) return;
        if (!hit) {
            EndStroke();
            return;
        }
        // The line can be destroyed mid-stroke; the stroke then goes on without adding points, and
        // its end raises null.
        if (Line* line = currentLine.Get()) line->SetPosition(hit.point);
    }
    if (input.GetMouseButtonUp(0) && isSketching && hit) EndStroke();
}

void DrawManager::EndStroke() {
    // Cleared before the raise, so a listener already sees IsSketching() false; currentLine keeps
    // the finished line until the next copy.
    isSketching = false;
    Line* line = currentLine.Get();
    if (!line) engine::log::Info("null");
    onLineSketchCompleted_.Raise(line);
}

// A point query stands for the ray of no direction (Box2D refuses zero-length rays).
void DrawManager::DrawOrthographic() {
    const engine::Input& input = engine::Input::Of(GetEngine());
    const engine::Vec3 p = Helpers::GetMouseWorldPositionNoDepth(GetEngine());
    const bool overSurface = engine::Physics2D::Of(GetEngine()).OverlapPoint(p.XY(), drawLayer) != nullptr;
    if (!overSurface) return;
    if (input.GetMouseButtonDown(0)) CopyLineAt(p.XY());
    // With no stroke flag, a held pointer that leaves the surface and comes back extends the same
    // line.
    if (input.GetMouseButton(0))
        if (Line* line = currentLine.Get()) line->SetPosition(p.XY());
}

}  // namespace VornGames::Managers
