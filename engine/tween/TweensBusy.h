#pragma once
// Marks Tweens as running callbacks, so a kill inside one only queues the release.

namespace engine {

// Defers releasing killed records while callbacks may still be running.
class TweensBusy {
public:
    explicit TweensBusy(int& depth) : depth_(depth) { ++depth_; }
    ~TweensBusy() { --depth_; }
    TweensBusy(const TweensBusy&) = delete;
    TweensBusy& operator=(const TweensBusy&) = delete;

private:
    int& depth_;
};

}  // namespace engine
