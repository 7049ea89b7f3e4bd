/*
 * Each polled event goes to the converter first; what it declines reaches otherEvents_, if set.
 */
#include "engine/input/SdlTouchSource.h"

namespace engine {

void SdlTouchSource::Poll(InputSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (!converter_.Apply(event, sink) && otherEvents_) otherEvents_(event);
    }
}

}  // namespace engine
