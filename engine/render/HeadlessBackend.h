#pragma once
// No window: frames are built (and can be saved as a screenshot) but not shown.

#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessBackend final : public RenderBackend {
public:
    void Present(const DrawList&, const ImageStore&, Color) override {}
    [[nodiscard]] Letterbox GetLetterbox() const override;
    [[nodiscard]] bool HasWindow() const override { return false; }
};

}  // namespace engine
