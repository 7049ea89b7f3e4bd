// Strokes whose points or frames do not fit what a timeline holds are refused
// with one line, like every other bad value (cases found by fuzzing the reader:
// a point past the float range was taken as infinity, and a stroke starting
// near the last frame number ran its frames past it).

#include "engine/core/FieldError.h"
#include "engine/input/TouchTimeline.h"

#include <gtest/gtest.h>

namespace {

std::string ErrorOf(std::string_view json) {
    try {
        (void)engine::TouchTimeline::Parse(json, "solutions/003.json");
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(TimelineStrokeLimits, OutOfRangeStrokesAreRefused) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"strokes": [{"id": 9, "start": 0, "points": [[0.5, 2340], [108277777461168601842738790477777777777777, 0]]}]})",
         "solutions/003.json: strokes[0] field \"points\": 1.082777774611686e+41 does not fit a float"},
        {R"({"strokes": [{"start": 0, "points": [[0, -1e39]]}]})",
         "solutions/003.json: strokes[0] field \"points\": -1e+39 does not fit a float"},
        {R"({"strokes": [{"start": 9223372036854775807, "points": [[0, 0]]}]})",
         "solutions/003.json: strokes[0] field \"start\": 9223372036854775807 is too late: the stroke would end after the last frame number"},
        {R"({"strokes": [{"start": 9223372036854775000, "framesPerPoint": 100000, "points": [[0, 0], [1, 1]]}]})",
         "solutions/003.json: strokes[0] field \"start\": 9223372036854775000 is too late: the stroke would end after the last frame number"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.json), c.message) << c.json;
}

TEST(TimelineStrokeLimits, AStrokeEndingOnTheLastFrameNumberIsKept) {
    const auto timeline = engine::TouchTimeline::Parse(
        R"({"strokes": [{"start": 9223372036854775806, "points": [[0, 0]]}]})", "solutions/003.json");
    EXPECT_EQ(timeline.LastFrame(), 9223372036854775807);
}

}  // namespace
