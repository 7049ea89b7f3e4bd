/*
 * Gathers the graphics of the active canvases into one back-to-front list, which painting walks
 * forwards and hit testing backwards, so both agree on what is on top. The input step feeds queued
 * typing to the focused field and touches to the pointer dispatcher. The render step moves the
 * scroll views, then either lays out or leaves a pending flag for the next input step to settle.
 * Canvases and scroll views are kept as handles that turn null when their object dies, while the
 * gathered list holds raw pointers and must be rebuilt before each use. Without a renderer, input
 * and layout still run.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTextures.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
    const Handle<T> h(item);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

// Keeps the order of the remaining entries, which decides ties between canvases of equal sorting
// order. An item that is not listed changes nothing.
template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T& item) {
    const Handle<T> h(item);
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

// A loaded scene's fields are written directly: derive each rectangle's local place from them.
void RefreshRects(Transform& t, bool parentIsRect) {
    auto* rt = dynamic_cast<RectTransform*>(&t);
    // Only a rectangle whose direct parent is not one is refreshed here. With rectangle A holding
    // plain transform B holding rectangle C, both A and C get the call, since B breaks the chain.
    if (rt && !parentIsRect) rt->Refresh();
    for (Transform* child : t.Children()) RefreshRects(*child, rt != nullptr);
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), actions_(engine.GetTypes()) { HookRenderer(); }

// Defined here, where UiTextures is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
Ui::~Ui() = default;

Ui* Ui::Find(const Engine& engine) { return engine.GetSubsystem<Ui>(); }

Ui& Ui::Of(const Engine& engine) {
    if (Ui* ui = Find(engine)) return *ui;
    throw std::logic_error("this engine has no Ui: add it with engine.AddSubsystem<engine::Ui>(engine), after Input");
}

void Ui::HookRenderer() {
    // Called again in both frame steps, so a renderer added after the UI is still found. The early
    // return keeps the paint layer from being added twice, which would draw the UI twice a frame.
    if (renderer_) return;
    renderer_ = engine_.GetSubsystem<Renderer>();
    if (!renderer_) return;
    renderer_->AddLayer([this](Engine&, DrawList& list) { Paint(list); });
    textures_ = std::make_unique<UiTextures>(renderer_->GetImages(), engine_.GetConfig().assetsFolder);
}

TextCache* Ui::GetTextCache() const { return renderer_ ? &renderer_->GetTextCache() : nullptr; }

void Ui::ScanOnce() {
    // Components enabled before the UI was added could not register themselves.
    if (scanned_) return;
    scanned_ = true;
    // A component that did register itself is met again here; AddOnce keeps it to one entry.
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>())
        if (c->IsEnabled()) AddCanvas(*c);
    for (ScrollRect* s : engine_.FindObjectsOfType<ScrollRect>())
        if (s->IsEnabled()) AddScrollRect(*s);
}

void Ui::AddCanvas(Canvas& canvas) { AddOnce(canvases_, canvas); }
void Ui::RemoveCanvas(Canvas& canvas) { RemoveFrom(canvases_, canvas); }
void Ui::AddScrollRect(ScrollRect& scroll) { AddOnce(scrollRects_, scroll); }
void Ui::RemoveScrollRect(ScrollRect& scroll) { RemoveFrom(scrollRects_, scroll); }

// ---------------------------------------------------------------- collecting and drawing

void Ui::CollectItems() {
    items_.clear();
    sortedCanvases_.clear();
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.Get();
        // Nested canvases are left out because CollectFrom reaches them through their root's
        // children; listing them too would gather their graphics twice.
        if (c && c->IsActiveAndEnabled() && !c->IsDestroyPending() && c->IsRootCanvas()) sortedCanvases_.push_back(c);
    }
    // A stable insertion sort: std::stable_sort takes a buffer from the heap every
    // pass, and there are only a few canvases. Equal orders keep their list order.
    const auto earlier = [](const Canvas* a, const Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); };
    // Each canvas rotates into place behind those of lower or equal order. For orders 5, 1, 5, 0
    // the list becomes 1 5, then 1 5 5 with the second 5 staying put, then 0 1 5 5.
    for (auto it = sortedCanvases_.begin(); it != sortedCanvases_.end(); ++it)
        std::rotate(std::upper_bound(sortedCanvases_.begin(), it, *it, earlier), it, it + 1);
    for (Canvas* c : sortedCanvases_) {
        // Fit first: the mask boxes gathered below are read from the rectangles as they stand at
        // that moment.
        c->FitScreen();
        CollectFrom(c->GetTransform(), false, {});
    }
}

// Looks the dynamic type up in a short list and runs the casts only on a miss. The answer is a set
// of bits, and 0 is remembered as well, so types of no interest are also cast just once.
std::uint8_t Ui::KindsOf(const Component& component) {
    const std::type_info& type = typeid(component);
    for (const KnownType& k : knownTypes_)
        if (k.type == &type) return k.kinds;
    const auto* c = &component;
    const std::uint8_t kinds = (dynamic_cast<const Graphic*>(c) ? kGraphic : 0) |
                               (dynamic_cast<const RectMask2D*>(c) ? kMask : 0) |
                               (dynamic_cast<const InputField*>(c) ? kField : 0);
    knownTypes_.push_back({&type, kinds});
    return kinds;
}

// Adds an object's graphics before its children's, so children lie over parents and later siblings
// over earlier ones. The clip is passed by value, so a mask narrows its own subtree and leaves
// siblings alone. An inactive or dying object drops its whole subtree.
void Ui::CollectFrom(Transform& t, bool clipped, ScreenRect clip) {
    GameObject& o = t.GetGameObject();
    if (!o.IsActiveInHierarchy() || o.IsDestroyPending()) return;
    std::uint8_t present = 0;
    for (const auto& c : o.Components()) present |= KindsOf(*c);
    if (auto* mask = (present & kMask) ? o.GetComponent<RectMask2D>() : nullptr; mask && mask->IsEnabled()) {
        if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
            const ScreenRect r = ui::ScreenBounds(*rt);
            // The clip means nothing until `clipped` is set, so the outermost mask takes its own
            // box. Further in, boxes intersect: a mask spanning x 50 to 200 inside one spanning 0
            // to 100 leaves 50 to 100. This precedes the graphics below, so a mask also clips
            // those on its own object.
            clip = clipped ? ScreenRect::Intersect(clip, r) : r;
            clipped = true;
        }
    }
    if (present & kGraphic) {
        for (const auto& c : o.Components()) {
            auto* g = (KindsOf(*c) & kGraphic) ? dynamic_cast<Graphic*>(c.get()) : nullptr;
            // A graphic that is not maskable ignores the clip for itself only; its children still
            // inherit it.
            if (g && g->IsEnabled() && !g->IsDestroyPending()) items_.push_back({g, nullptr, clipped && g->IsMaskable(), clip});
        }
    }
    for (Transform* child : t.Children()) CollectFrom(*child, clipped, clip);
    // A field's caret goes over its text, which is a child.
    if (auto* field = (present & kField) ? o.GetComponent<InputField>() : nullptr; field && field->IsEnabled() && field->IsFocused())
        items_.push_back({nullptr, field, clipped, clip});
}

void Ui::Paint(DrawList& list) {
    CollectItems();
    UiPaintContext ctx{list, GetTextCache(), textures_.get(), engine_.GetTime().unscaledTime};
    for (const PaintItem& item : items_) {
        // Each item pushes and pops its own clip, already intersected with the outer masks, so no
        // clip carries over to the next item.
        if (item.clipped) list.PushClipRect(item.clip);
        if (item.graphic) item.graphic->Paint(ctx);
        else if (item.caretOf) item.caretOf->PaintCaret(ctx);
        if (item.clipped) list.PopClipRect();
    }
}

Graphic* Ui::Raycast(Vec2 screenPoint) {
    CollectItems();
    return TopAt(screenPoint);
}

std::vector<Graphic*> Ui::RaycastEach(std::span<const Vec2> screenPoints) {
    CollectItems();
    std::vector<Graphic*> hits;
    hits.reserve(screenPoints.size());
    for (const Vec2 p : screenPoints) hits.push_back(TopAt(p));
    return hits;
}

// Reads items_ as last gathered, so callers run CollectItems first. Walking from the end meets the
// topmost graphic first; caret entries have no graphic and are passed over, as are graphics that
// are not raycast targets.
Graphic* Ui::TopAt(Vec2 screenPoint) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g || !g->IsRaycastTarget()) continue;
        if (it->clipped && !it->clip.Contains(screenPoint)) continue;  // cut away by a mask
        const RectTransform* rt = g->GetRectTransform();
        if (rt && RectTransform::RectangleContainsScreenPoint(*rt, screenPoint)) return g;
    }
    return nullptr;
}

// The clips gathered here predate the rebuild, which is harmless because painting and raycasts
// gather again.
void Ui::ForceRebuildLayout() {
    CollectItems();  // fits the canvases to the screen and sorts them
    for (Canvas* c : sortedCanvases_)
        if (auto* rt = dynamic_cast<RectTransform*>(&c->GetTransform())) LayoutRebuilder::Rebuild(*rt, GetTextCache());
}

// ---------------------------------------------------------------- frame steps

void Ui::OnInput(Engine& engine) {
    HookRenderer();
    ScanOnce();
    // Typing first: what was typed before a tap belongs to the field focused before it.
    DeliverTyping();
    if (Input* input = engine.GetSubsystem<Input>()) {
        const std::span<const Touch> touches = input->Touches();
        // A finger reads the UI as the last frame left it: lay it out now if that frame did not.
        if (layoutPending_ && (!touches.empty() || pointers_.Tracking())) {
            ForceRebuildLayout();
            layoutPending_ = false;
        }
        pointers_.Dispatch(*this, touches);
    }
}

void Ui::OnRender(Engine& engine) {
    HookRenderer();
    ScanOnce();
    const float dt = engine.GetTime().deltaTime;
    // By index: a report may enable or disable scroll views.
    bool scrolling = false;
    for (std::size_t i = 0; i < scrollRects_.size(); ++i) {
        ScrollRect* s = scrollRects_[i].Get();
        if (s && s->IsActiveAndEnabled() && !s->IsDestroyPending()) {
            s->LateStep(dt);
            scrolling = true;
        }
    }
    // Pruned after the loop, so that dropping dead entries does not shift the indices it walks by.
    std::erase_if(scrollRects_, [](const Handle<ScrollRect>& h) { return !h; });
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    // With no active scroll view and no frame to draw, the pass is put off. One active scroll
    // view, or a frame that will be drawn, makes it run now and clears the flag.
    layoutPending_ = !scrolling && !FrameDrawn();
    if (layoutPending_) FitCanvases();  // what the pass does first, cheaply: a canvas always covers the screen
    else ForceRebuildLayout();
}

bool Ui::FrameDrawn() const { return renderer_ && renderer_->DrawsFrames(); }

void Ui::FitCanvases() {
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.Get();
        if (c && c->IsActiveAndEnabled() && !c->IsDestroyPending()) c->FitScreen();
    }
}

void Ui::OnSceneLoaded(Engine&, Scene& scene) {
    pointers_.Reset();
    // Typing queued before the load must not land in a field of the new scene.
    typed_.clear();
    // A focused field destroyed with its scene leaves a null handle while text input may still be
    // on. If the focused field is still alive, typing stays on.
    if (!GetFocused()) SetTextInput(false);
    for (GameObject* root : scene.GetRootObjects()) RefreshRects(root->GetTransform(), false);
}

// ---------------------------------------------------------------- text input

InputField* Ui::GetFocused() const { return focused_.Get(); }

void Ui::Focus(InputField& field) {
    InputField* previous = focused_.Get();
    if (previous == &field) return;
    // Set before the old field is deactivated: should that field call ReleaseFocus, it no longer
    // matches the focused one, so neither the new focus nor text input is lost.
    focused_ = Handle<InputField>(field);
    if (previous) previous->DeactivateInputField();
    SetTextInput(true);
}

void Ui::ReleaseFocus(InputField& field) {
    if (focused_.Get() != &field) return;
    focused_.Reset();
    SetTextInput(false);
}

void Ui::SetTextInput(bool on) {
    if (on == textInput_) return;
    // Recorded even without a renderer, so IsTextInputActive answers the same in a headless run.
    textInput_ = on;
    // The window's back end switches the platform's typing; a headless one has none.
    if (renderer_) renderer_->GetBackend().SetTextInput(on);
}

// Copies the text, since the entry outlives the caller's buffer: SDL's event text, for one, is
// gone before the next input step.
void Ui::QueueText(std::string_view utf8) { typed_.push_back({Key::Text, std::string(utf8)}); }

void Ui::DeliverTyping() {
    if (typed_.empty()) return;
    for (const Typed& t : typed_) {
        // Looked up again for each entry, because a submit can end the edit. With "a", return, "b"
        // queued, "b" is dropped if the return left no field focused.
        InputField* field = GetFocused();
        if (!field) break;  // nothing takes typing: it is dropped
        if (t.key == Key::Text) field->AppendText(t.text);
        else if (t.key == Key::Backspace) field->Backspace();
        else field->Submit();
    }
    typed_.clear();
}

// Only queues; the field changes in the next input step. SDL repeats key-down events while a key
// is held, so holding backspace queues one deletion per repeat.
bool Ui::HandleSdlEvent(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        QueueText(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_BACKSPACE) {
        QueueBackspace();
        return true;
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        QueueSubmit();
        return true;
    }
    // Either Ctrl key counts. The event is reported as handled even without a renderer, when there
    // is no clipboard to paste from.
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
        if (renderer_) QueueText(renderer_->GetBackend().GetClipboardText());
        return true;
    }
    return false;
}

}  // namespace engine
