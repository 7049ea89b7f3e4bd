#pragma once
// Owns the framework's screen layout: one root canvas (`gameCanvas`, set in
// the scene) whose children, found by their child indices on the first frame,
// are the logo, loading and in-level canvases with their panels, buttons and
// labels (assets/templates/GameCanvas.json has that layout). It shows the
// canvas of the scene's role and wires next level, restart and lose to the
// role loader.
//
// A child index the layout does not have is reported once with its path; the
// references through it stay empty and the steps that use them are skipped.
// `Instance(engine)` is the engine's live UIManager; later copies remove their own object.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/utils/EngineInstance.h"

#include <set>
#include <span>
#include <string>

class UIManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UIManager>& t) {
        t.Field("gameCanvas", &UIManager::gameCanvas)
            .Field("innerJoystick", &UIManager::innerJoystick)
            .Field("outerJoystick", &UIManager::outerJoystick);
    }

    [[nodiscard]] static engine::Handle<UIManager> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<UIManager>::In(engine);
    }

    // What the first frame found (empty where the layout has no such child).
    [[nodiscard]] engine::Handle<engine::GameObject> InGameCanvas() const { return inGameCanvas; }
    [[nodiscard]] engine::Handle<engine::Button> NextLevelButton() const { return nexLevelButton; }
    [[nodiscard]] engine::Handle<engine::UiText> LevelNumberText() const { return levelNumberText; }

protected:
    void Awake() override;
    void Start() override;

private:
    template <class H>
    struct Reference;
    void ReferenceSetter();
    void CanvasSetter();
    void ButtonSetter();
    // The object at `path` below gameCanvas, or null (reported once per missing child).
    [[nodiscard]] engine::GameObject* Walk(std::span<const int> path, std::set<std::string>& reported) const;

    engine::Handle<engine::GameObject> gameCanvas;
    engine::Handle<engine::GameObject> innerJoystick;  // editor fields, not read
    engine::Handle<engine::GameObject> outerJoystick;
    engine::Handle<engine::GameObject> logoCanvas, loadingCanvas, inGameCanvas;
    engine::Handle<engine::GameObject> nonRestrictedInGameCanvas;
    engine::Handle<engine::GameObject> levelEndBackGround, winGameBackground, loseGameBackfround, storeBackground,
        bannerBackground;
    engine::Handle<engine::GameObject> settingsTab, totalCoinParentObject;
    engine::Handle<engine::GameObject> restrictedInGameCanvas;
    engine::Handle<engine::GameObject> preGameParent, inGameParent, endGameParent, storeParent, tutorialParent;
    engine::Handle<engine::GameObject> preGameTutorialParent, inGameProgressPrent, healthBarParent;
    engine::Handle<engine::GameObject> winGameParent, loseGameParent, unlockedItemBackground, unlockedItemParent;
    engine::Handle<engine::UiText> totalCoinText, levelNumberText;
    engine::Handle<engine::Button> storeOpenButton, storeCloseButton, restartButton, skipLevelButton, settingsButton;
    engine::Handle<engine::Button> startButtonFullScreen, startButtonSmall, nexLevelButton, loseLevelButton;

};
