/*
 * Fits the logical screen to a window of its own size, giving scale 1 and no bars.
 */
#include "engine/render/HeadlessBackend.h"

#include "engine/core/LogicalScreen.h"

namespace engine {

Letterbox HeadlessBackend::GetLetterbox() const { return Letterbox::Fit(kLogicalWidth, kLogicalHeight); }

}  // namespace engine
