#include "game/ui/UILevelSelect.h"

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/LevelManager.h"
#include "game/save/LevelProgress.h"
#include "game/ui/LevelWorlds.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace VornGames {

namespace {

// The scenes that are levels: the build as assets/build.json lists it. A level
// opened from a file, or the editor's own scenes, sit past its end and are no
// slots (a build made in code, with no list read, counts whole).
int LevelSceneCount(const engine::Engine& engine) {
    const auto* loader = engine.GetSubsystem<engine::data::DataLoader>();
    const int listed = loader ? static_cast<int>(loader->GetBuildList().scenes.size()) : 0;
    return listed > 0 ? std::min(listed, engine.SceneCount()) : engine.SceneCount();
}

}  // namespace

void UILevelSelect::Awake() {
    if (const engine::RectTransform* scroll = scrollRect.Get()) scrollRectHiddenX_ = scroll->GetAnchoredPosition().x;
    CreateSlots();
}

// One slot per level after the tutorial, each placed on its world's page in
// rows of `columns` from the top; the pages not shown are inactive.
void UILevelSelect::CreateSlots() {
    engine::RectTransform* content = scrollContent.Get();
    if (!content || !slotTemplate) return;
    engine::Engine& engine = GetEngine();
    const int cols = columns > 0 ? columns : 1;
    for (int buildIndex = LevelWorlds::kFirstLevel; buildIndex < LevelSceneCount(engine); ++buildIndex) {
        const int i = (buildIndex - LevelWorlds::kFirstLevel) % LevelWorlds::kLevelsPerWorld;
        engine::GameObject& copy = engine.Instantiate(slotTemplate->GetGameObject(), content);
        copy.SetName("Level" + std::to_string(LevelWorlds::LevelNumber(buildIndex)));
        auto* slot = copy.GetComponent<UILevelSlot>();
        if (!slot) continue;
        slot->Show(buildIndex, LevelWorlds::LevelNumber(buildIndex), 0, true);  // the opening shows the progress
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
    ShowWorld(0);
}

std::vector<UILevelSlot*> UILevelSelect::Slots() const {
    std::vector<UILevelSlot*> out;
    for (const auto& slot : slots_)
        if (UILevelSlot* s = slot.Get()) out.push_back(s);
    return out;
}

std::vector<UILevelSlot*> UILevelSelect::ShownSlots() const {
    std::vector<UILevelSlot*> out;
    for (UILevelSlot* s : Slots())
        if (s->GetGameObject().IsActiveSelf()) out.push_back(s);
    return out;
}

std::string UILevelSelect::WorldTitle(int index) const {
    const std::string number = "WORLD " + std::to_string(index + 1);
    if (index < 0 || index >= static_cast<int>(worldNames.size()) || worldNames[static_cast<std::size_t>(index)].empty())
        return number;
    return number + ": " + worldNames[static_cast<std::size_t>(index)];
}

// Only the page's slots are active, and they come first among the content's
// children, so the opening grows them first; the content is as tall as their rows.
void UILevelSelect::ShowWorld(int index) {
    engine::Engine& engine = GetEngine();
    const int count = LevelWorlds::Count(LevelSceneCount(engine));
    shownWorld_ = std::clamp(index, 0, std::max(count - 1, 0));
    int place = 0;
    for (UILevelSlot* slot : Slots()) {
        const bool shown = LevelWorlds::WorldOf(slot->BuildIndex()) == shownWorld_;
        engine::GameObject& o = slot->GetGameObject();
        o.SetActive(shown);
        if (!shown) continue;
        o.GetTransform().SetSiblingIndex(place++);
        if (open_) {  // a page turned in an open list shows at once
            engine::tween::Kill(o.GetTransform());
            o.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    if (engine::RectTransform* content = scrollContent.Get()) {
        const int cols = columns > 0 ? columns : 1;
        const int rows = (place + cols - 1) / cols;
        content->SetSizeDelta({content->GetSizeDelta().x, static_cast<float>(rows) * slotSpacing.y});
    }
    if (open_) ShowProgress();
    ShowWorldHeader();
}

// The title, the stars (or, for a world not open yet, what opens it), the
// panel in the world's palette and the arrows that lead somewhere.
void UILevelSelect::ShowWorldHeader() {
    engine::Engine& engine = GetEngine();
    const int count = LevelWorlds::Count(LevelSceneCount(engine));
    if (auto* title = worldTitle.Get()) title->SetText(WorldTitle(shownWorld_));
    if (auto* stars = worldStars.Get()) {
        if (count == 0) {
            stars->SetText("");
        } else if (LevelWorlds::IsOpen(engine.GetPrefs(), shownWorld_, LevelSceneCount(engine))) {
            const LevelWorld world = LevelWorlds::World(shownWorld_, LevelSceneCount(engine));
            stars->SetText(fmt::format("STARS {} / {}", LevelWorlds::StarsEarned(engine.GetPrefs(), world),
                                       LevelWorlds::StarsAvailable(world)));
        } else {
            const LevelWorld before = LevelWorlds::World(shownWorld_ - 1, LevelSceneCount(engine));
            stars->SetText(fmt::format("NEEDS STARS ON {} IN WORLD {}", LevelWorlds::LevelsToOpenNext(before), shownWorld_));
        }
    }
    if (auto* panel = worldPanel.Get(); panel && !worldPalettes.empty()) {
        const auto& palette = worldPalettes[static_cast<std::size_t>(shownWorld_) % worldPalettes.size()];
        if (palette) panel->SetColor(ColorPaletteSO::HexToColor(palette->DrawableWallColorHexCode()));
    }
    if (auto* previous = previousWorldButton.Get()) previous->GetGameObject().SetActive(shownWorld_ > 0);
    if (auto* next = nextWorldButton.Get()) next->GetGameObject().SetActive(shownWorld_ + 1 < count);
}

void UILevelSelect::OpenLevelSelect() {
    if (open_) return;
    open_ = true;
    const int active = LevelWorlds::WorldOf(GetEngine().ActiveBuildIndex());
    ShowWorld(std::max(active, 0));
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

// The slot's number is the level's place after the tutorial: build index 3 is 1.
void UILevelSelect::ShowProgress() {
    engine::Engine& engine = GetEngine();
    const engine::PreferenceStore& prefs = engine.GetPrefs();
    for (UILevelSlot* slot : Slots()) {
        const int buildIndex = slot->BuildIndex();
        slot->Show(buildIndex, LevelWorlds::LevelNumber(buildIndex), LevelProgress::BestStars(prefs, buildIndex),
                   !LevelWorlds::CanChoose(prefs, buildIndex, LevelSceneCount(engine)));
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
    if (!open_ || buildIndex < LevelWorlds::kFirstLevel || buildIndex >= LevelSceneCount(engine)) return;
    if (!LevelWorlds::CanChoose(engine.GetPrefs(), buildIndex, LevelSceneCount(engine))) {
        Refuse(buildIndex);
        return;
    }
    engine::tween::KillAll(engine);
    engine.GetPrefs().SetInt(LevelManager::kSceneKey, buildIndex);
    engine.LoadScene(buildIndex);
}

// What a locked slot says: the world to star first, the tutorial, or the level to finish.
std::string UILevelSelect::RefusalFor(int buildIndex) const {
    engine::Engine& engine = GetEngine();
    const int index = LevelWorlds::WorldOf(buildIndex);
    if (!LevelWorlds::IsOpen(engine.GetPrefs(), index, LevelSceneCount(engine))) {
        const LevelWorld before = LevelWorlds::World(index - 1, LevelSceneCount(engine));
        return fmt::format("LOCKED: STAR {} LEVELS OF WORLD {}", LevelWorlds::LevelsToOpenNext(before), index);
    }
    const int furthest = LevelProgress::FurthestLevel(engine.GetPrefs());
    if (furthest < LevelWorlds::kFirstLevel) return "LOCKED: FINISH THE TUTORIAL FIRST";
    const int toFinish = std::max(furthest, LevelWorlds::World(index, LevelSceneCount(engine)).first);
    return "LOCKED: FINISH LEVEL " + std::to_string(LevelWorlds::LevelNumber(toFinish)) + " FIRST";
}

void UILevelSelect::Refuse(int buildIndex) {
    for (UILevelSlot* slot : Slots())
        if (slot->BuildIndex() == buildIndex) slot->Refuse();
    engine::UiText* text = refusalText.Get();
    if (!text) return;
    text->SetText(RefusalFor(buildIndex));
    engine::tween::Kill(*text);
    text->GetGameObject().SetActive(true);
    text->SetAlpha(1.0f);
    engine::tween::DoFade(*text, 0.0f, 0.4f).SetDelay(kRefusalShowsForSecs);
}

}  // namespace VornGames
