#include "game/ui/UILevelSelect.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/LevelManager.h"
#include "game/save/LevelProgress.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"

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
    const int cols = columns > 0 ? columns : 1;
    for (int buildIndex = LevelManager::kFirstLevelScene; buildIndex < engine.SceneCount(); ++buildIndex) {
        const int i = buildIndex - LevelManager::kFirstLevelScene;
        engine::GameObject& copy = engine.Instantiate(slotTemplate->GetGameObject(), content);
        copy.SetName("Level" + std::to_string(i + 1));
        auto* slot = copy.GetComponent<UILevelSlot>();
        if (!slot) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&copy.GetTransform())) {
            const float x = (static_cast<float>(i % cols) - static_cast<float>(cols - 1) * 0.5f) * slotSpacing.x;
            const float y = -(static_cast<float>(i / cols) + 0.5f) * slotSpacing.y;
            rect->SetAnchoredPosition({x, y});
        }
        copy.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});  // the opening grows them
        if (engine::Button* button = slot->GetButton().Get()) {
            button->onClick.AddListener([self = engine::Handle<UILevelSelect>(this), buildIndex] {
                if (UILevelSelect* s = self.Get()) s->ChooseLevel(buildIndex);
            });
        }
        slots_.emplace_back(slot);
    }
    // The content is as tall as its rows, so the scroll view scrolls once they do not fit.
    const int rows = (static_cast<int>(slots_.size()) + cols - 1) / cols;
    content->SetSizeDelta({content->GetSizeDelta().x, static_cast<float>(rows) * slotSpacing.y});
}

std::vector<UILevelSlot*> UILevelSelect::Slots() const {
    std::vector<UILevelSlot*> out;
    for (const auto& slot : slots_)
        if (UILevelSlot* s = slot.Get()) out.push_back(s);
    return out;
}

void UILevelSelect::OpenLevelSelect() {
    if (open_) return;
    open_ = true;
    ShowProgress();
    HideBottomBand(true);
    GetGameObject().GetTransform().SetAsLastSibling();  // over every other part of the HUD
    if (engine::RectTransform* root = list.Get()) root->GetGameObject().SetActive(true);
    if (UILevelContentController* opening = levelContentController.Get()) opening->OpenLevelContentScrollRect();
}

void UILevelSelect::CloseLevelSelect() {
    if (!open_) return;
    open_ = false;
    if (engine::RectTransform* root = list.Get()) root->GetGameObject().SetActive(false);
    ResetOpening();
    HideBottomBand(false);
}

// The slot's number is the level's place in the build: the first level is 1.
void UILevelSelect::ShowProgress() {
    engine::PreferenceStore& prefs = GetEngine().GetPrefs();
    const int furthest = LevelProgress::FurthestLevel(prefs);
    int buildIndex = LevelManager::kFirstLevelScene;
    for (UILevelSlot* slot : Slots()) {
        slot->Show(buildIndex, buildIndex - LevelManager::kFirstLevelScene + 1, LevelProgress::BestStars(prefs, buildIndex),
                   buildIndex > furthest);
        ++buildIndex;
    }
}

// The buttons of the HUD's bottom band are this object's siblings; the ones
// hidden here are shown again on closing (a button hidden by the level stays so).
void UILevelSelect::HideBottomBand(bool hide) {
    if (!hide) {
        for (const auto& hidden : hiddenBand_)
            if (engine::GameObject* o = hidden.Get()) o->SetActive(true);
        hiddenBand_.clear();
        return;
    }
    engine::Transform* parent = GetGameObject().GetTransform().GetParent();
    if (!parent) return;
    for (engine::Transform* sibling : parent->Children()) {
        engine::GameObject& o = sibling->GetGameObject();
        if (&o == &GetGameObject() || !o.IsActiveSelf()) continue;
        const auto* rt = dynamic_cast<const engine::RectTransform*>(sibling);
        if (!rt) continue;
        const engine::ScreenRect r = engine::ui::ScreenBounds(*rt);
        if (r.y + r.height * 0.5f >= kBottomBandHeight) continue;
        hiddenBand_.emplace_back(&o);
    }
    for (const auto& hidden : hiddenBand_)
        if (engine::GameObject* o = hidden.Get()) o->SetActive(false);
}

// Back to the state the opening starts from: menu at full size, list aside, slots at 0.
void UILevelSelect::ResetOpening() {
    if (engine::RectTransform* menu = menuContent.Get()) {
        engine::tween::Kill(*menu);
        menu->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::RectTransform* scroll = scrollRect.Get()) {
        engine::tween::Kill(*scroll);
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
    if (buildIndex > LevelProgress::FurthestLevel(engine.GetPrefs())) {
        Refuse(buildIndex);
        return;
    }
    engine::tween::KillAll(engine);
    engine.GetPrefs().SetInt(LevelManager::kSceneKey, buildIndex);
    engine.LoadScene(buildIndex);
}

void UILevelSelect::Refuse(int buildIndex) {
    for (UILevelSlot* slot : Slots())
        if (slot->BuildIndex() == buildIndex) slot->Refuse();
    engine::UiText* text = refusalText.Get();
    if (!text) return;
    const int furthest = LevelProgress::FurthestLevel(GetEngine().GetPrefs());
    text->SetText("LOCKED: FINISH LEVEL " + std::to_string(furthest - LevelManager::kFirstLevelScene + 1) + " FIRST");
    engine::tween::Kill(*text);
    text->GetGameObject().SetActive(true);
    text->SetAlpha(1.0f);
    engine::tween::DoFade(*text, 0.0f, 0.4f).SetDelay(kRefusalShowsForSecs);
}

}  // namespace VornGames
