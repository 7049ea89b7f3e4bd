/*
 * Feeds JSON text to TouchTimeline::Parse and checks both outcomes: the exact error line for a bad
 * timeline, and the event list for a good one. The error cases are rows of one parameterised
 * table, run through a helper that turns a thrown LoadError into its text. The remaining tests
 * follow a good timeline further: strokes are expanded and merged with frame entries, then a
 * timeline is saved, loaded and compared. Wording is compared in full, so rephrasing a parser
 * message means changing its row here as well.
 */
#include "engine/core/FieldError.h"
#include "engine/input/TouchTimeline.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Turns the parser's exception into a string so that a row can be compared with a plain equality.
// Only LoadError is caught; another exception type escapes and fails the test by itself. The file
// name passed in is just a label that has to come back at the front of the message, and no file of
// that name is opened.
std::string ErrorOf(std::string_view json) {
    try {
        (void)TouchTimeline::Parse(json, "solutions/003.json");
    } catch (const LoadError& e) {
        return e.what();
    }
    // Accepted input gives this marker, which matches no row, so a parser that grows too lenient
    // fails with a readable difference.
    return "(no error)";
}

// One table row: the text to parse and the whole message it must produce, including the file name,
// the path to the entry and the field.
struct BadTimeline {
    const char* json;
    const char* message;
};

class TimelineParseErrors : public testing::TestWithParam<BadTimeline> {};

// The body runs once for each row, so a wrong message fails its own case and leaves the others
// running.
TEST_P(TimelineParseErrors, NameFileEntryAndField) {
    EXPECT_EQ(ErrorOf(GetParam().json), GetParam().message);
}

constexpr const char* kDown = R"({"id": 0, "phase": "Began", "x": 1, "y": 2})";

// The rows go from broken JSON, through the shape of the top level and of single fields, to rules
// that need the history of a touch, such as Moved before Began. Strokes obey those touch rules
// too. In the overlap row the first stroke reports finger 0 in frames 0 and 1 and ends in frame 2,
// so a second stroke starting at 1 collides with it. In the last row a one-point stroke with
// framesPerPoint 2 is down from frame 0 to 2, which is why an Ended in frame 5 finds no touch to
// end.
INSTANTIATE_TEST_SUITE_P(Table, TimelineParseErrors, testing::Values(
    BadTimeline{"{", "solutions/003.json: not valid JSON: parse error at line 1, column 2: syntax error while parsing object key - unexpected end of input; expected string literal"},
    BadTimeline{"[]", "solutions/003.json: top level: expected a JSON object, found array"},
    BadTimeline{"{}", "solutions/003.json: top level: needs \"frames\", \"strokes\" or both"},
    BadTimeline{R"({"frame": []})", "solutions/003.json: top level field \"frame\": unknown field (expected frames, strokes, comment)"},
    BadTimeline{R"({"frames": {}})", "solutions/003.json: top level field \"frames\": expected an array of frames"},
    BadTimeline{R"({"frames": [{"touches": []}]})", "solutions/003.json: frames[0] field \"frame\": missing"},
    BadTimeline{R"({"frames": [{"frame": 1.5, "touches": []}]})", "solutions/003.json: frames[0] field \"frame\": 1.5 is not a whole number"},
    BadTimeline{R"({"frames": [{"frame": -1, "touches": []}]})", "solutions/003.json: frames[0] field \"frame\": -1 is below 0"},
    BadTimeline{R"({"frames": [{"frame": 4, "touches": []}, {"frame": 4, "touches": []}]})",
                "solutions/003.json: frames[1] field \"frame\": 4 comes after frame 4; list each frame once, in increasing order"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Begin", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"phase\": \"Begin\" is not a phase (Began, Moved, Stationary, Ended, Canceled)"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 10, "phase": "Began", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"id\": 10 is outside 0 .. 9"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": "1", "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"x\": \"1\" is not a number"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"y\": missing"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 2, "z": 0}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"z\": unknown field (expected id, phase, x, y)"},
    BadTimeline{R"({"frames": [{"frame": 3, "touches": [{"id": 0, "phase": "Moved", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"phase\": touch 0 is Moved in frame 3 but is not down; it needs a Began first"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 2}]},
                               {"frame": 1, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[1].touches[0] field \"phase\": touch 0 begins in frame 1 but is already down since frame 0, from frames[0].touches[0]"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 2},
                                                        {"id": 0, "phase": "Ended", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[1] field \"phase\": touch 0 already has a report in frame 0, from frames[0].touches[0]"},
    BadTimeline{R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 2}]},
                               {"frame": 1, "touches": [{"id": 0, "phase": "Stationary", "x": 5, "y": 2}]}]})",
                "solutions/003.json: frames[1].touches[0] field \"phase\": touch 0 is Stationary in frame 1 but not where it was; use Moved"},
    BadTimeline{R"({"frames": [{"frame": 7, "touches": [{"id": 2, "phase": "Began", "x": 1, "y": 2}]}]})",
                "solutions/003.json: frames[0].touches[0] field \"phase\": touch 2 begins in frame 7 and never ends; add Ended or Canceled"},
    BadTimeline{R"({"strokes": [{"start": 0}]})", "solutions/003.json: strokes[0] field \"points\": missing"},
    BadTimeline{R"({"strokes": [{"start": 0, "points": []}]})",
                "solutions/003.json: strokes[0] field \"points\": expected a non-empty array of [x, y] points"},
    BadTimeline{R"({"strokes": [{"start": 0, "points": [[1, 2], [3]]}]})",
                "solutions/003.json: strokes[0] field \"points\": points[1] is [3], not a pair of numbers [x, y]"},
    BadTimeline{R"({"strokes": [{"start": 0, "points": [[1, 2]], "framesPerPoint": 0}]})",
                "solutions/003.json: strokes[0] field \"framesPerPoint\": 0 is outside 1 .. 100000"},
    // Two strokes of one finger that overlap in time.
    BadTimeline{R"({"strokes": [{"start": 0, "points": [[1, 2], [3, 4]]}, {"start": 1, "points": [[5, 6]]}]})",
                "solutions/003.json: strokes[1] field \"start\": touch 0 already has a report in frame 1, from strokes[0]"},
    BadTimeline{R"({"frames": [{"frame": 5, "touches": [{"id": 0, "phase": "Ended", "x": 1, "y": 2}]}],
                   "strokes": [{"start": 0, "points": [[1, 2]], "framesPerPoint": 2}]})",
                "solutions/003.json: frames[0].touches[0] field \"phase\": touch 0 is Ended in frame 5 but is not down; it needs a Began first"}));

// A stroke gives Began at its first point, Moved at each later point and Ended one interval after
// the last. With start 2 and framesPerPoint 3 the two points fall on frames 2 and 5, and the end
// on frame 8, still at the last point. The stroke names no id and is expected as finger 0.
TEST(TimelineParse, StrokesExpandToBeganMovedEndedAndMergeWithFrames) {
    const TouchTimeline t = TouchTimeline::Parse(R"({
        "comment": "two fingers",
        "frames": [{"frame": 3, "touches": [{"id": 1, "phase": "Began", "x": 10, "y": 20}]},
                   {"frame": 9, "touches": [{"id": 1, "phase": "Canceled", "x": 10, "y": 20}]}],
        "strokes": [{"start": 2, "points": [[540, 900], [560, 920.5]], "framesPerPoint": 3}]})",
        "t.json");
    // Events are ordered by frame over both sources, not grouped by source: finger 1 from "frames"
    // begins in frame 3, between the stroke's events in frames 2 and 5.
    const std::vector<TouchEvent> expected{
        {2, 0, TouchPhase::Began, {540, 900}},
        {3, 1, TouchPhase::Began, {10, 20}},
        {5, 0, TouchPhase::Moved, {560, 920.5f}},
        {8, 0, TouchPhase::Ended, {560, 920.5f}},
        {9, 1, TouchPhase::Canceled, {10, 20}},
    };
    EXPECT_EQ(std::vector<TouchEvent>(t.Events().begin(), t.Events().end()), expected);
    // The last frame comes from the Canceled entry of finger 1, since the stroke itself is over in
    // frame 8.
    EXPECT_EQ(t.LastFrame(), 9);
}

TEST(TimelineParse, SavedTextReadsBackAndAMissingFileNamesItself) {
    // Neither 0.1f nor a third has a short exact decimal form, so the comparison after loading
    // fails if the writer prints too few digits.
    const TouchTimeline t({{0, 0, TouchPhase::Began, {0.1f, 2339.9f}}, {4, 0, TouchPhase::Ended, {1.0f / 3.0f, 7}}});
    const testsupport::TempFolder dir;
    const auto file = dir / "timeline_roundtrip.json";
    t.Save(file);
    EXPECT_EQ(TouchTimeline::Load(file), t) << "floats survive the text";
    // The same path is used again once the file is gone, so the second load can fail only because
    // there is nothing to read.
    std::filesystem::remove(file);
    try {
        (void)TouchTimeline::Load(file);
        FAIL() << "a missing file loads";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read");
    }
    // An empty timeline still writes its "frames" key, because a bare {} is refused by the parser
    // as having neither frames nor strokes. The next check reads this text back to show that it is
    // accepted.
    EXPECT_EQ(TouchTimeline().ToJsonText(), "{\"frames\": []}\n");
    EXPECT_TRUE(TouchTimeline::Parse(TouchTimeline().ToJsonText(), "empty.json").Empty());
}

}  // namespace
