#pragma once
// Something that feeds the input once a frame: the SDL window's events, or a
// scripted timeline. The Input subsystem owns one and polls it in step 1.

namespace engine {

struct InputSink;

class TouchSource {
public:
    virtual ~TouchSource() = default;
    // Reports everything that happened since the last call into `sink`.
    virtual void Poll(InputSink& sink) = 0;
};

}  // namespace engine
