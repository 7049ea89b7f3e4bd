/*
 * Resolves the screen layout from fixed child-index paths into handles, then uses those handles to
 * show one canvas and wire three buttons. Awake decides which copy of the manager holds the
 * per-engine slot, and Start does the rest on the first frame. A path that cannot be followed
 * yields an empty handle, and each later step tests its handle, so a partial layout still works
 * for the parts it has. The click handlers hold only the engine and look the other managers up at
 * the moment of the click.
 */
#include "game/framework/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/EventManager.h"
#include "game/framework/PreferenceManager.h"
#include "game/framework/SceneSystem.h"

#include <fmt/format.h>

#include <vector>

// One reference of the layout: the field, its name for messages, and its path
// of child indices below gameCanvas.
template <class H>
struct UIManager::Reference {
    // A pointer to member names the field without naming an object, so one static table serves
    // whichever UIManager runs the setter.
    H UIManager::*field;
    const char* name;
    std::vector<int> path;
};

namespace {

// {2, 1, 0} becomes "G/2/1/0" and an empty path "G". Walk also uses this text as the key that
// keeps a missing child from being reported twice.
std::string PathText(std::span<const int> path) {
    std::string text = "G";
    for (int i : path) text += fmt::format("/{}", i);
    return text;
}

// A null object stays silent here because Walk has already reported it; an object that exists but
// lacks the component gets its own warning.
template <class T>
engine::Handle<T> ComponentAt(engine::GameObject* object, const char* field, const std::string& where) {
    if (!object) return {};
    T* c = object->GetComponent<T>();
    if (!c) engine::log::Warningf("UIManager: {} at {} has no {}", field, where, engine::DemangledName(typeid(T).name()));
    return engine::Handle<T>(c);
}

}  // namespace

void UIManager::Awake() {
    engine::Handle<UIManager>& instance = VornGames::EngineInstance<UIManager>::In(GetEngine());
    // The handle reads empty once its component is destroyed, so a manager in a later scene can
    // take the slot, while a second live one leaves it untouched.
    if (instance && instance.Get() != this) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    instance = engine::Handle<UIManager>(this);
}

// The order matters: the other two steps read handles that ReferenceSetter fills, and run earlier
// they would find them empty and do nothing.
void UIManager::Start() {
    ReferenceSetter();
    CanvasSetter();
    ButtonSetter();
}

// The engine's GetChild throws on a bad index: the child count is checked first.
engine::GameObject* UIManager::Walk(std::span<const int> path, std::set<std::string>& reported) const {
    engine::GameObject* at = gameCanvas.Get();
    if (!at) {
        // The root has the key "G", so a missing gameCanvas gives one warning, not one for each
        // path.
        if (reported.insert("G").second) engine::log::Warning("UIManager: gameCanvas is not set; the layout is skipped");
        return nullptr;
    }
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const engine::Transform& t = at->GetTransform();
        if (path[depth] >= t.ChildCount()) {
            // The key stops at the step that failed, not at the full path. If G/2/1 is missing,
            // the walks to {2, 1, 0} and {2, 1, 3} both produce "G/2/1", and only the first is
            // logged.
            const std::string missing = PathText(path.first(depth + 1));
            if (reported.insert(missing).second)
                engine::log::Warningf("UIManager: {} has no child {} (layout path {})", at->GetPath(), path[depth], missing);
            return nullptr;
        }
        at = &t.GetChild(path[depth]).GetGameObject();
    }
    return at;
}

void UIManager::ReferenceSetter() {
    using U = UIManager;
    // The paths follow the child order of the layout. Inserting or moving a child there shifts the
    // indices after it, and a walk may then reach another existing object without a warning, so
    // change both together.
    static const std::vector<Reference<engine::Handle<engine::GameObject>>> objects = {
        {&U::logoCanvas, "logoCanvas", {0}},
        {&U::loadingCanvas, "loadingCanvas", {1}},
        {&U::inGameCanvas, "inGameCanvas", {2}},
        {&U::nonRestrictedInGameCanvas, "nonRestrictedInGameCanvas", {2, 0}},
        {&U::levelEndBackGround, "levelEndBackGround", {2, 0, 0, 2}},
        {&U::winGameBackground, "winGameBackground", {2, 0, 0, 0}},
        {&U::loseGameBackfround, "loseGameBackfround", {2, 0, 0, 1}},
        {&U::storeBackground, "storeBackground", {2, 0, 0, 3}},
        {&U::bannerBackground, "bannerBackground", {2, 0, 0, 5}},
        {&U::settingsTab, "settingsTab", {2, 0, 1, 4}},
        {&U::totalCoinParentObject, "totalCoinParentObject", {2, 0, 2}},
        {&U::restrictedInGameCanvas, "restrictedInGameCanvas", {2, 1}},
        {&U::preGameParent, "preGameParent", {2, 1, 0}},
        {&U::inGameParent, "inGameParent", {2, 1, 1}},
        {&U::endGameParent, "endGameParent", {2, 1, 2}},
        {&U::storeParent, "storeParent", {2, 1, 3}},
        {&U::tutorialParent, "tutorialParent", {2, 1, 4}},
        {&U::preGameTutorialParent, "preGameTutorialParent", {2, 1, 0, 2}},
        {&U::inGameProgressPrent, "inGameProgressPrent", {2, 1, 1, 0}},
        {&U::healthBarParent, "healthBarParent", {2, 1, 1, 1}},
        {&U::winGameParent, "winGameParent", {2, 1, 2, 0}},
        {&U::loseGameParent, "loseGameParent", {2, 1, 2, 1}},
        {&U::unlockedItemBackground, "unlockedItemBackground", {2, 0, 0, 4}},
        {&U::unlockedItemParent, "unlockedItemParent", {2, 1, 2, 2, 0}},
    };
    // Labels and buttons need their own tables because the handle type differs and the object at
    // the path's end must still be searched for the component.
    static const std::vector<Reference<engine::Handle<engine::UiText>>> texts = {
        {&U::totalCoinText, "totalCoinText", {2, 0, 2, 1}},
        {&U::levelNumberText, "levelNumberText", {2, 1, 5, 0, 1}},
    };
    static const std::vector<Reference<engine::Handle<engine::Button>>> buttons = {
        {&U::storeOpenButton, "storeOpenButton", {2, 0, 1, 0}},
        {&U::storeCloseButton, "storeCloseButton", {2, 0, 1, 1}},
        {&U::restartButton, "restartButton", {2, 0, 1, 2}},
        {&U::skipLevelButton, "skipLevelButton", {2, 0, 1, 3}},
        {&U::settingsButton, "settingsButton", {2, 0, 1, 4, 1}},
        {&U::startButtonFullScreen, "startButtonFullScreen", {2, 1, 0, 0}},
        {&U::startButtonSmall, "startButtonSmall", {2, 1, 0, 1}},
        {&U::nexLevelButton, "nexLevelButton", {2, 1, 2, 0, 0}},
        {&U::loseLevelButton, "loseLevelButton", {2, 1, 2, 1, 0}},
    };
    // One set spans all three loops, so a parent missing for a canvas, a label and a button is
    // reported once. It is local, so another run reports afresh.
    std::set<std::string> reported;
    for (const auto& r : objects) this->*r.field = engine::Handle<engine::GameObject>(Walk(r.path, reported));
    for (const auto& r : texts)
        this->*r.field = ComponentAt<engine::UiText>(Walk(r.path, reported), r.name, PathText(r.path));
    for (const auto& r : buttons)
        this->*r.field = ComponentAt<engine::Button>(Walk(r.path, reported), r.name, PathText(r.path));
}

// A role of None (or no role loader) leaves the canvases as the scene set them.
void UIManager::CanvasSetter() {
    // The role loader registers itself in its own Awake, so its role can be read here without
    // waiting for its Start.
    const SceneSystem* scenes = SceneSystem::Instance(GetEngine()).Get();
    const SceneTypes role = scenes ? scenes->sceneType : SceneTypes::None;
    if (role == SceneTypes::None) return;
    const auto show = [](const engine::Handle<engine::GameObject>& canvas, bool active) {
        if (engine::GameObject* c = canvas.Get()) c->SetActive(active);
    };
    // With a known role exactly one of the three is switched on: Loading gives off, on, off.
    show(logoCanvas, role == SceneTypes::Logo);
    show(loadingCanvas, role == SceneTypes::Loading);
    show(inGameCanvas, role == SceneTypes::Game);
}

void UIManager::ButtonSetter() {
    const auto wire = [](const engine::Handle<engine::Button>& button, std::function<void()> onClick) {
        engine::Button* b = button.Get();
        if (!b) return;
        // Clearing first leaves one handler per button. Without it, wiring twice would advance the
        // level twice on one click.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(onClick));
    };
    // The engine outlives every button of its scenes.
    engine::Engine& engine = GetEngine();
    wire(nexLevelButton, [&engine] {
        // The counter moves before the scene end is raised, because the role loader picks the next
        // scene from that counter; the other way round the finished level could load again.
        if (PreferenceManager* prefs = PreferenceManager::Instance(engine).Get())
            prefs->AdvanceCurrentLevel();
        EventManager::SceneEndEvent(engine);
    });
    // Restart calls the loader directly, so no scene end is announced to the hub's listeners.
    wire(restartButton, [&engine] {
        if (SceneSystem* scenes = SceneSystem::Instance(engine).Get()) scenes->RestartGame();
    });
    // The counter stays as it is, so the scene end loads the same level again.
    wire(loseLevelButton, [&engine] { EventManager::SceneEndEvent(engine); });
}
