#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderComponent.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      text_(std::make_unique<TextCache>(images_)) {}

Renderer::~Renderer() = default;

void Renderer::CollectItems(Engine& engine) {
    // Active objects only, and none waiting for destruction or in the template scene.
    engine.FindObjectsOfType(found_);
    items_.clear();
    for (RenderComponent* rc : found_) {
        if (!rc->IsEnabled()) continue;
        items_.push_back({rc, rc->GetSortingOrder(), rc->GetTransform().GetPosition().z, rc->CreationOrder()});
    }
    // Equal order and depth fall back to creation order, because std::sort is not stable and ties
    // could otherwise swap between frames. With equal orders, z 5 is drawn before z 1 and ends up
    // beneath it.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // far first: the camera looks along +z
        return a.creation < b.creation;
    });
}

void Renderer::OnRender(Engine& engine) {
    if (!DrawsFrames()) return;  // nobody will look: neither build nor show
    building_.Clear();
    building_.SetFeather(backend_->FeatherPixels());
    Camera* camera = Camera::Main(engine);
    buildingBackground_ = camera ? camera->GetBackgroundColor() : Color::Black();
    if (!camera) return;  // nothing sees the world
    CollectItems(engine);
    DrawContext ctx{building_, *text_, camera->WorldToScreen(), camera->PixelsPerUnit(), shapeImages_.get()};
    for (const Item& item : items_) item.component->Draw(ctx);
}

void Renderer::OnPresent(Engine& engine) {
    if (!DrawsFrames()) return;
    for (const Layer& layer : layers_) layer(engine, building_);
    backend_->Present(building_, images_, buildingBackground_);
    std::swap(building_, shown_);
    shownBackground_ = buildingBackground_;
    text_->EndFrame();
    if (shapeImages_) shapeImages_->EndFrame();
}

void Renderer::SetShapeImages(bool on) {
    if (!on) shapeImages_.reset();
    else if (!shapeImages_) shapeImages_ = std::make_unique<ShapeImages>(images_);
}

void Renderer::OnSceneLoaded(Engine&, Scene&) { mainCamera_.Reset(); }

bool Renderer::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    // The list the next frame will build in holds the frame before the shown
    // one, which nobody reads: its buffers go before the software renderer's
    // own come (a thousand balls are megabytes of each), and grow back if
    // another frame is drawn.
    building_ = DrawList{};
    return screenshot_.Save(shown_, images_, shownBackground_, file, error);
}

}  // namespace engine
