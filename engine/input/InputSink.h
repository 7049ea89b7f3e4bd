#pragma once
// Where a source puts what happened since the last frame: finger reports
// and the mouse's own motion and extra buttons. Valid for one Poll call.

namespace engine {

class TouchTracker;
class PointerTracker;

struct InputSink {
    TouchTracker& touches;
    PointerTracker& pointer;
};

}  // namespace engine
