#pragma once
// The UI of one engine. Add it after Input (its pointer events are read in
// step 1, after the touches) and, when there is one, after the Renderer:
//
//   engine.AddSubsystem<engine::Input>();
//   engine.AddSubsystem<engine::Renderer>(backend);
//   engine.AddSubsystem<engine::Ui>(engine);
//
// Step 1: typed text to the focused field, then pointer events and clicks.
// Step 7, before drawing: scroll views move (inertia) and report moved
// content, then layout groups and size fitters run. After step 8 the canvases
// draw over the world in the renderer's overlay.
//
// The layout pass runs only when its result is read: in a frame that will be
// drawn, while a scroll view moves (its limits read the laid-out sizes), and
// otherwise in step 1 of the next frame when a finger needs the UI under it.
// A headless frame that nobody looks at and no finger touches lays nothing out.

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiPaintContext.h"

#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Canvas;
class Graphic;
class InputField;
class Renderer;
class ScrollRect;
class TextCache;
class UiTextures;

class Ui final : public Subsystem {
public:
    explicit Ui(Engine& engine);
    ~Ui() override;
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // The engine's UI, or nullptr when it has none.
    [[nodiscard]] static Ui* Find(const Engine& engine);
    // The engine's UI; a missing one is a set-up bug and throws logic_error.
    [[nodiscard]] static Ui& Of(const Engine& engine);

    // Methods scenes may name as click actions.
    [[nodiscard]] UiActions& Actions() { return actions_; }
    [[nodiscard]] const UiActions& Actions() const { return actions_; }

    // ---- pointer ----
    // The topmost raycast target under a screen point, or nullptr.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint);
    // Raycast of each point, the UI gathered once for them all (a map of a whole screen).
    [[nodiscard]] std::vector<Graphic*> RaycastEach(std::span<const Vec2> screenPoints);
    // Finger `fingerId` is down and went down over a raycast target (as this
    // frame's input step found it, before any click changed the UI). Such a
    // touch belongs to the UI: the world neither draws nor drags with it.
    [[nodiscard]] bool IsPressOverUi(int fingerId) const { return pointers_.PressedOverUi(fingerId); }

    // ---- text input ----
    [[nodiscard]] InputField* GetFocused() const;
    [[nodiscard]] bool IsTextInputActive() const { return textInput_; }
    // Typing for the focused field, applied in the next input step.
    void QueueText(std::string_view utf8);
    void QueueBackspace() { QueueKey(Key::Backspace); }
    void QueueSubmit() { QueueKey(Key::Submit); }  // return: the edit ends, then the field's onSubmit
    // Text, backspace, return and paste from the window's events; false for other events.
    bool HandleSdlEvent(const SDL_Event& event);
    // Called by the fields themselves.
    void Focus(InputField& field);
    void ReleaseFocus(InputField& field);

    // ---- layout and drawing ----
    // Runs the layout pass over every canvas now.
    void ForceRebuildLayout();
    // Draws every canvas into `list` (the renderer's overlay calls it).
    void Paint(DrawList& list);
    [[nodiscard]] TextCache* GetTextCache() const;
    [[nodiscard]] UiTextures* GetTextures() const { return textures_.get(); }

    // ---- registration, by the components ----
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddScrollRect(ScrollRect& scroll);
    void RemoveScrollRect(ScrollRect& scroll);

    void OnInput(Engine& engine) override;
    void OnRender(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

private:
    enum class Key { Text, Backspace, Submit };
    struct Typed {
        Key key;
        std::string text;
    };
    struct PaintItem {
        Graphic* graphic = nullptr;     // valid for one pass
        InputField* caretOf = nullptr;  // or the caret of this field
        bool clipped = false;
        ScreenRect clip{};
    };

    void QueueKey(Key key) { typed_.push_back({key, {}}); }
    void HookRenderer();
    [[nodiscard]] bool FrameDrawn() const;
    void FitCanvases();
    void ScanOnce();
    void CollectItems();
    // The topmost raycast target under a point among the items gathered last.
    [[nodiscard]] Graphic* TopAt(Vec2 screenPoint) const;
    void CollectFrom(Transform& t, bool clipped, ScreenRect clip);
    // What a component's type is to the collection (kGraphic, kMask, kField),
    // learnt once per type: a dynamic_cast that fails walks the whole class
    // tree, and every touch collects every component of every canvas object.
    static constexpr std::uint8_t kGraphic = 1, kMask = 2, kField = 4;
    [[nodiscard]] std::uint8_t KindsOf(const Component& component);
    void DeliverTyping();
    void SetTextInput(bool on);

    Engine& engine_;
    UiActions actions_;
    PointerDispatcher pointers_;
    Renderer* renderer_ = nullptr;  // a sibling subsystem, which lives as long as this one
    std::unique_ptr<UiTextures> textures_;
    bool scanned_ = false;
    bool layoutPending_ = false;  // the last render step skipped the layout pass
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Canvas*> sortedCanvases_;  // scratch, one pass
    std::vector<Handle<ScrollRect>> scrollRects_;
    std::vector<PaintItem> items_;         // scratch, rebuilt for each pass
    struct KnownType {
        const std::type_info* type;
        std::uint8_t kinds;
    };
    std::vector<KnownType> knownTypes_;  // few: the UI's own component types
    Handle<InputField> focused_;
    bool textInput_ = false;
    std::vector<Typed> typed_;
};

}  // namespace engine
