/*
 * Builds the slot grid in Awake, then switches it between a closed and an open state. Awake also
 * records the list's resting x, before anything slides it, because closing needs that value. Each
 * opening refreshes the slots from stored progress, covers the level with a blocked area and
 * starts the animation; closing puts positions and scales back so that the next opening plays from
 * the same start. A slot's click reaches ChooseLevel, which checks the open state and the progress
 * again before it loads the scene.
 */
#include "game/ui/UILevelSelect.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/ConstantContainer.h"
#include "game/framework/LevelManager.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"
#include "game/utils/Helpers.h"

#include <string>

namespace VornGames {

void UILevelSelect::Awake() {
    if (const engine::RectTransform* scroll = scrollRect.Get()) scrollRectHiddenX_ = scroll->GetAnchoredPosition().x;
    CreateSlots();
}

// One slot per level scene (build index 2 up), in rows of `columns` from the top.
void UILevelSelect::CreateSlots() {
    engine::RectTransform* content = scrollContent.Get();
    if (!content || !slotTemplate) return;
    engine::Engine& engine = GetEngine();
    // Zero or negative columns fall back to 1, since the layout below divides by this value.
    const int cols = columns > 0 ? columns : 1;
    for (int buildIndex = LevelManager::kFirstLevelScene; buildIndex < engine.SceneCount(); ++buildIndex) {
        const int i = buildIndex - LevelManager::kFirstLevelScene;
        engine::GameObject& copy = engine.Instantiate(slotTemplate->GetGameObject(), content);
        copy.SetName("Level" + std::to_string(i + 1));
        auto* slot = copy.GetComponent<UILevelSlot>();
        if (!slot) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy.GetTransform())) {
            // Columns are centred on x = 0 and rows hang down from the top, the first by half a
            // spacing. With 5 columns and a spacing of 190, i = 5 falls in column 0 of row 1, at x
            // = -380 and y = -285.
            const float x = (static_cast<float>(i % cols) - static_cast<float>(cols - 1) * 0.5f) * slotSpacing.x;
            const float y = -(static_cast<float>(i / cols) + 0.5f) * slotSpacing.y;
            rect->SetAnchoredPosition({x, y});
        }
        copy.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});  // the opening grows them
        if (engine::Button* button = slot->GetButton().Get()) {
            // The listener holds a handle instead of a bare pointer, so a click that arrives after
            // this component is gone does nothing. The build index is captured by value, which
            // gives each slot its own level.
            button->onClick.AddListener([self = engine::Handle<UILevelSelect>(this), buildIndex] {
                if (UILevelSelect* s = self.Get()) s->ChooseLevel(buildIndex);
            });
        }
        slots_.emplace_back(slot);
    }
}

std::vector<UILevelSlot*> UILevelSelect::Slots() const {
    std::vector<UILevelSlot*> out;
    for (const auto& slot : slots_)
        if (UILevelSlot* s = slot.Get()) out.push_back(s);
    return out;
}

void UILevelSelect::OpenLevelSelect() {
    // A repeated call while the list is open must not start a second opening over the first.
    if (open_) return;
    open_ = true;
    // Progress is read at each opening, so stars earned since the last one appear.
    ShowProgress();
    SetBlockedArea(true);
    if (engine::RectTransform* root = list.Get()) root->GetGameObject().SetActive(true);
    if (UILevelContentController* opening = levelContentController.Get()) opening->OpenLevelContentScrollRect();
}

void UILevelSelect::CloseLevelSelect() {
    if (!open_) return;
    open_ = false;
    if (engine::RectTransform* root = list.Get()) root->GetGameObject().SetActive(false);
    ResetOpening();
    SetBlockedArea(false);
}

// The slot's number is the level's place in the build: the first level is 1.
void UILevelSelect::ShowProgress() {
    engine::PreferenceStore& prefs = GetEngine().GetPrefs();
    const int furthest = LevelProgress::FurthestLevel(prefs);
    // Slots come back in creation order, so counting up from the first level scene pairs them with
    // their levels: build index 4 shows as level 3.
    int buildIndex = LevelManager::kFirstLevelScene;
    for (UILevelSlot* slot : Slots()) {
        slot->Show(buildIndex, buildIndex - LevelManager::kFirstLevelScene + 1, LevelProgress::BestStars(prefs, buildIndex),
                   buildIndex > furthest);
        ++buildIndex;
    }
}

// The input reader draws wherever its ray meets the drawing surface and no
// blocked area; the UI does not stop it, so the open list lies over a blocked area.
void UILevelSelect::SetBlockedArea(bool on) {
    engine::Engine& engine = GetEngine();
    engine::Transform* area = blockedArea_.Get();
    // The area is created on the first opening and reused after that; switching it off before it
    // exists has nothing to do.
    if (!area && on) {
        engine::GameObject& object = engine.CreateObject("LevelSelectBlockedArea");
        object.SetLayer(engine.GetLayers().NameToLayer(ConstantContainer::LayerNames::BLOCK_RAYCAST));
        object.AddComponent<engine::BoxCollider2D>().SetSize({kBlockedAreaSize, kBlockedAreaSize});
        area = &object.GetTransform();
        blockedArea_ = engine::Handle<engine::Transform>(area);
    }
    if (!area) return;
    if (on) {
        // The area is centred on the camera again at each opening, so it still covers the view if
        // the camera has moved since; without a camera it sits at the origin.
        const engine::Camera* camera = Utils::Helpers::MainCamera(engine);
        const engine::Vec3 at = camera ? camera->GetTransform().GetPosition() : engine::Vec3{};
        area->SetPosition({at.x, at.y, 0.0f});
    }
    area->GetGameObject().SetActive(on);
}

// Back to the state the opening starts from: menu at full size, list aside, slots at 0.
void UILevelSelect::ResetOpening() {
    if (engine::RectTransform* menu = menuContent.Get()) {
        // The tween is killed before the value is set, because a running one would overwrite the
        // reset on its next step.
        engine::tween::Kill(*menu);
        menu->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::RectTransform* scroll = scrollRect.Get()) {
        engine::tween::Kill(*scroll);
        // Only x is restored, as the opening slides the list along that axis alone.
        scroll->SetAnchoredPosition({scrollRectHiddenX_, scroll->GetAnchoredPosition().y});
    }
    for (UILevelSlot* slot : Slots()) {
        engine::tween::Kill(slot->GetTransform());
        slot->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
}

void UILevelSelect::ChooseLevel(int buildIndex) {
    engine::Engine& engine = GetEngine();
    if (!open_ || buildIndex < LevelManager::kFirstLevelScene || buildIndex >= engine.SceneCount()) return;
    // A locked slot's button is already disabled, but this method is public, so other callers meet
    // the same limit here.
    if (buildIndex > LevelProgress::FurthestLevel(engine.GetPrefs())) return;
    // Tweens are stopped before the load so that none goes on driving objects of the scene being
    // left.
    engine::tween::KillAll(engine);
    engine.GetPrefs().SetInt(LevelManager::kSceneKey, buildIndex);
    engine.LoadScene(buildIndex);
}

}  // namespace VornGames
