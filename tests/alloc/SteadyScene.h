#pragma once
// A level in its steady state, built headless with the program's subsystems in
// the program's order: balls resting and rolling in a valley of boxes and a
// drawn line, endless tweens, a canvas with an image, a label and a button, a
// routine ticking on a timer and a particle effect. Each piece can be left out,
// so a count can be pinned on the piece that causes it.

#include "engine/core/Engine.h"

#include <cstddef>
#include <memory>

namespace alloctest {

struct ScenePieces {
    [[nodiscard]] static ScenePieces All() { return {true, true, true, true, true, true, true, true, true, true}; }

    bool balls = false;     // 50 balls on boxes and an edge line, with contact and per-frame hooks
    bool tweens = false;    // endless loops on sprites, a sequence and UI tweens
    bool ui = false;        // canvas, image, label, button
    bool routine = false;   // waits a fraction of a second, over and over
    bool particles = false; // a looping emitter
    bool finger = false;    // one finger held on the button, moving a little each frame
    bool scrolling = false; // a list of rows in a scroll view, the finger (if any) dragging it
    bool drawing = false;   // a line drawn on at its head and trimmed at its tail every frame
    bool queries = false;   // a finger's queries each frame where the balls gather
    bool crowd = false;     // 300 balls heaped in a box, all awake and touching, flicked
};

class SteadyScene {
public:
    explicit SteadyScene(const ScenePieces& pieces);

    [[nodiscard]] engine::Engine& GetEngine() { return *engine_; }
    // Runs `warmUp` frames, then returns the allocations made during the next `frames`.
    [[nodiscard]] std::size_t CountAllocations(int warmUp, int frames);

private:
    void BuildEngine();
    void AddCamera();
    void AddBalls();
    void AddTweens();
    void AddUi();
    void AddRoutine();
    void AddParticles();
    void AddFinger();
    void AddScrollList();
    void AddDrawing();
    void AddQueries();
    void AddCrowd();

    ScenePieces pieces_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace alloctest
