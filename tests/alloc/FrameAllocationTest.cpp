// A steady level must not touch the heap frame after frame: on a phone every
// allocation is a chance of a stutter. Each piece of the scene is measured on
// its own too, so a failure names the piece that allocates.

#include "AllocationCounter.h"
#include "SteadyScene.h"

#include <gtest/gtest.h>

#include <iostream>

namespace alloctest {
namespace {

// Three seconds: the draw lists (one being built, one shown, taking turns) grow
// to the particle effect's peak within its first cycles, and the balls have
// landed and started their flicks.
constexpr int kWarmUpFrames = 180;
constexpr int kCountedFrames = 60;

struct PieceCase {
    const char* name;
    ScenePieces pieces;
};

TEST(FrameAllocations, SteadyLevelAllocatesNothingPerFrame) {
    const PieceCase cases[] = {
        {"empty level (camera only)", ScenePieces{}},
        {"balls, boxes and line", ScenePieces{.balls = true}},
        {"endless tweens", ScenePieces{.tweens = true}},
        {"canvas, image, label, button", ScenePieces{.ui = true}},
        {"routine waiting in a loop", ScenePieces{.routine = true}},
        {"particles", ScenePieces{.particles = true}},
        {"finger held and moving", ScenePieces{.finger = true}},
        {"finger on the UI", ScenePieces{.ui = true, .finger = true}},
        {"finger dragging a list", ScenePieces{.finger = true, .scrolling = true}},
        {"line drawn and trimmed", ScenePieces{.drawing = true}},
        {"queries among the balls", ScenePieces{.balls = true, .queries = true}},
        {"300 awake balls touching in a heap", ScenePieces{.crowd = true}},
        {"everything together", ScenePieces::All()},
    };
    for (const PieceCase& c : cases) {
        SteadyScene scene(c.pieces);
        const std::size_t count = scene.CountAllocations(kWarmUpFrames, kCountedFrames);
        std::cout << "[ allocs   ] " << c.name << ": " << count << " in " << kCountedFrames << " frames" << std::endl;
        EXPECT_EQ(count, 0u) << c.name << " (run with BRIMFUL_ALLOC_TRACE=1 to see each allocation's stack)";
    }
}

}  // namespace
}  // namespace alloctest
