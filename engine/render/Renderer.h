#pragma once
// The drawing subsystem. Step 7 draws every active, enabled renderer component
// into this frame's draw list, seen through the main camera;
// after step 8 the overlay layers (the UI canvas) draw on top and the back end
// shows the frame, which is kept for screenshots. A frame that ends in a scene
// replacement is never shown, and the kept frame stays the one before it.

#include "engine/core/Subsystem.h"
#include "engine/render/CameraCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeImages.h"
#include "engine/render/TextCache.h"

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderComponent;

class Renderer final : public Subsystem {
public:
    // Draws over the world, in the order added, every shown frame (built once, not per frame).
    using Layer = std::function<void(Engine&, DrawList&)>;

    // Headless when `backend` is null.
    explicit Renderer(std::unique_ptr<RenderBackend> backend = nullptr);
    ~Renderer() override;

    void OnRender(Engine& engine) override;
    void OnPresent(Engine& engine) override;
    void OnSceneLoaded(Engine& engine, Scene& scene) override;

    void AddLayer(Layer layer) { layers_.push_back(std::move(layer)); }

    // Headless, a frame's drawing is built only while something will read it:
    // a run that takes no screenshot turns this off and draws nothing. A window
    // always draws. On by default.
    void SetFramesWanted(bool wanted) { framesWanted_ = wanted; }
    [[nodiscard]] bool DrawsFrames() const { return framesWanted_ || backend_->HasWindow(); }

    // Small sprite shapes drawn as pictures, one quad each (see ShapeImages):
    // for a back end that rasterises triangles in software. Off by default.
    void SetShapeImages(bool on);
    [[nodiscard]] const ShapeImages* GetShapeImages() const { return shapeImages_.get(); }

    // Renders the last shown frame at 1080 x 2340 through SDL's software renderer
    // (made once, kept for later shots), a band of rows at a time. False, with one line in `error`, when
    // the file cannot be written.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    [[nodiscard]] RenderBackend& GetBackend() const { return *backend_; }
    [[nodiscard]] ImageStore& GetImages() { return images_; }
    [[nodiscard]] TextCache& GetTextCache() { return *text_; }
    [[nodiscard]] const DrawList& LastFrame() const { return shown_; }
    [[nodiscard]] Color LastBackground() const { return shownBackground_; }
    [[nodiscard]] CameraCache& MainCameraCache() { return mainCamera_; }

private:
    struct Item {
        RenderComponent* component;  // valid for this draw only
        int order;
        float z;
        std::uint64_t creation;
    };
    void CollectItems(Engine& engine);

    std::unique_ptr<RenderBackend> backend_;
    ImageStore images_;
    std::unique_ptr<TextCache> text_;  // uses images_
    std::unique_ptr<ShapeImages> shapeImages_;  // uses images_
    std::vector<Layer> layers_;
    CameraCache mainCamera_;
    DrawList building_;
    DrawList shown_;
    Color buildingBackground_ = Color::Black();
    Color shownBackground_ = Color::Black();
    // Reused every frame, so a steady scene draws without touching the heap.
    std::vector<RenderComponent*> found_;
    std::vector<Item> items_;
    bool framesWanted_ = true;
    BandedScreenshot screenshot_;
};

}  // namespace engine
