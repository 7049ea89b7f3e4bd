#include "app/SettleWatch.h"

namespace app {

void SettleWatch::Observe(float deltaSeconds, bool atRest) {
    rest_ = atRest ? rest_ + static_cast<double>(deltaSeconds) : 0.0;
}

// Sixty frames of 1/60 s add up to a hair under 1 s in floating point.
bool SettleWatch::Settled() const { return rest_ >= kRestSeconds - 1e-6; }

}  // namespace app
