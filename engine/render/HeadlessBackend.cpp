#include "engine/render/HeadlessBackend.h"

#include "engine/render/LogicalScreen.h"

namespace engine {

Letterbox HeadlessBackend::GetLetterbox() const { return Letterbox::Fit(kLogicalWidth, kLogicalHeight); }

}  // namespace engine
