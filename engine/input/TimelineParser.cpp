/*
 * Turns the JSON text of a touch timeline into a sorted list of reports, in two stages. The Read
 * functions walk the document from the top down, check each value's type and range, and append one
 * entry per report to entries_, whether it was listed under "frames" or generated from a stroke.
 * Validate then sorts the entries and replays them finger by finger. Each entry keeps the place it
 * came from, so an error found after sorting can still name it. The first problem throws and ends
 * the parse. entries_ is not cleared between calls, so each text needs its own parser.
 */
#include "engine/input/TimelineParser.h"

#include "engine/core/FieldError.h"
#include "engine/core/RegularFile.h"
#include "engine/input/TouchTimeline.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

// Passed to Whole as "no upper bound", where it also selects the wording of the range error.
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

std::string Index(std::string_view list, std::size_t i) { return fmt::format("{}[{}]", list, i); }

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string_view WithoutTag(std::string_view message) {
    // Cuts only when the text really starts with a bracketed tag, so
    // "[json.exception.parse_error.101] parse error" becomes "parse error". The result is a view
    // into the message, which must outlive it.
    if (auto end = message.find("] "); !message.empty() && message[0] == '[' && end != std::string_view::npos)
        return message.substr(end + 2);
    return message;
}

}  // namespace

std::vector<TouchEvent> TimelineParser::Parse(std::string_view text) {
    json top;
    try {
        top = json::parse(text);
    } catch (const json::exception& e) {
        Fail("", fmt::format("not valid JSON: {}", WithoutTag(e.what())));
    }
    // Both forms must be read in full before validation: strokes and frames may interleave in
    // time, and Validate keeps pointers into entries_, which a later push_back could leave
    // dangling.
    ReadTop(top);
    Validate();
    std::vector<TouchEvent> events;
    events.reserve(entries_.size());
    for (const Entry& e : entries_) events.push_back(e.event);
    return events;
}

void TimelineParser::ReadTop(const json& top) {
    Object(top, "top level", {"frames", "strokes", "comment"});
    if (!top.contains("frames") && !top.contains("strokes"))
        Fail("top level", "needs \"frames\", \"strokes\" or both");
    if (top.contains("comment") && !top["comment"].is_string())
        Fail("top level", "comment", "expected a string");
    // The two forms add to the same list, so a file may mix them. An empty array is accepted and
    // adds no reports.
    if (top.contains("frames")) ReadFrames(top["frames"]);
    if (top.contains("strokes")) ReadStrokes(top["strokes"]);
}

void TimelineParser::ReadFrames(const json& frames) {
    if (!frames.is_array()) Fail("top level", "frames", "expected an array of frames");
    // Starts below the lowest allowed frame, so that frame 0 passes the strictly increasing check.
    // ReadFrame moves it on through the reference.
    std::int64_t previous = -1;
    for (std::size_t i = 0; i < frames.size(); ++i) ReadFrame(frames[i], Index("frames", i), previous);
}

void TimelineParser::ReadFrame(const json& frame, const std::string& where, std::int64_t& previous) {
    Object(frame, where, {"frame", "touches"});
    const std::int64_t number = Whole(Required(frame, where, "frame"), where, "frame", 0, kNoLimit);
    if (number <= previous)
        Fail(where, "frame", fmt::format("{} comes after frame {}; list each frame once, in increasing order",
                                         number, previous));
    previous = number;
    const json& touches = Required(frame, where, "touches");
    if (!touches.is_array()) Fail(where, "touches", "expected an array of touches");
    for (std::size_t i = 0; i < touches.size(); ++i)
        ReadTouch(touches[i], where + "." + Index("touches", i), number);
}

void TimelineParser::ReadTouch(const json& touch, const std::string& where, std::int64_t frame) {
    Object(touch, where, {"id", "phase", "x", "y"});
    Entry entry;
    entry.where = where;
    // Complaints from Validate about a listed touch concern its place in the down, move, lift
    // order, so they name the phase.
    entry.field = "phase";
    entry.event.frame = frame;
    // Whole has already limited the id to 0 .. 9, so the cast loses nothing and Validate can index
    // its finger array by id.
    entry.event.id = static_cast<int>(
        Whole(Required(touch, where, "id"), where, "id", 0, TouchTimeline::kMaxFingers - 1));
    const json& phase = Required(touch, where, "phase");
    // The string test comes first because get would throw nlohmann's own exception on a number,
    // not a LoadError. A wrong type and an unknown name thus end in the same error.
    const auto parsed = phase.is_string() ? TouchPhaseFromName(phase.get<std::string>()) : std::nullopt;
    if (!parsed)
        Fail(where, "phase", fmt::format("{} is not a phase (Began, Moved, Stationary, Ended, Canceled)",
                                         phase.dump()));
    entry.event.phase = *parsed;
    entry.event.position = {Number(Required(touch, where, "x"), where, "x"),
                            Number(Required(touch, where, "y"), where, "y")};
    entries_.push_back(std::move(entry));
}

void TimelineParser::ReadStrokes(const json& strokes) {
    if (!strokes.is_array()) Fail("top level", "strokes", "expected an array of strokes");
    for (std::size_t i = 0; i < strokes.size(); ++i) ReadStroke(strokes[i], Index("strokes", i));
}

// A stroke is one finger: down on the first point at `start`, one point every
// `framesPerPoint` frames as Moved, and up on the last point one step later.
void TimelineParser::ReadStroke(const json& stroke, const std::string& where) {
    Object(stroke, where, {"id", "start", "points", "framesPerPoint"});
    const int id = stroke.contains("id")
        ? static_cast<int>(Whole(stroke["id"], where, "id", 0, TouchTimeline::kMaxFingers - 1)) : 0;
    const std::int64_t start = Whole(Required(stroke, where, "start"), where, "start", 0, kNoLimit);
    // The cap on the step keeps points.size() * step inside 64 bits for any array that fits in
    // memory. The check on start below subtracts that product from the limit rather than adding it
    // to start, which could overflow.
    const std::int64_t step = stroke.contains("framesPerPoint")
        ? Whole(stroke["framesPerPoint"], where, "framesPerPoint", 1, 100000) : 1;
    const json& points = Required(stroke, where, "points");
    if (!points.is_array() || points.empty()) Fail(where, "points", "expected a non-empty array of [x, y] points");
    // The lift comes points.size() steps after the start and needs a frame number too.
    if (start > kNoLimit - static_cast<std::int64_t>(points.size()) * step)
        Fail(where, "start", fmt::format("{} is too late: the stroke would end after the last frame number", start));

    // Generated reports have no JSON entry of their own, so an error about any of them, such as
    // two strokes overlapping on one finger, points at the stroke's start field.
    auto add = [&](std::int64_t frame, TouchPhase phase, Vec2 p) {
        entries_.push_back({TouchEvent{frame, id, phase, p}, where, "start"});
    };
    Vec2 last;
    // With start 10, framesPerPoint 2 and three points this gives Began at 10, then Moved at 12
    // and 14, and the lift below falls on 16. A single point makes a tap: Began at 10, Ended at
    // 12.
    for (std::size_t i = 0; i < points.size(); ++i) {
        last = ReadPoint(points[i], where, i);
        add(start + static_cast<std::int64_t>(i) * step, i == 0 ? TouchPhase::Began : TouchPhase::Moved, last);
    }
    // The lift needs a frame of its own because a finger may have only one report per frame. For
    // the same reason another stroke with this id can begin one frame after the lift at the
    // earliest.
    add(start + static_cast<std::int64_t>(points.size()) * step, TouchPhase::Ended, last);
}

Vec2 TimelineParser::ReadPoint(const json& point, const std::string& where, std::size_t index) const {
    // Checked here rather than left to Number so that the message can give the index of the point;
    // `where` names only the stroke.
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
        Fail(where, "points", fmt::format("points[{}] is {}, not a pair of numbers [x, y]", index, point.dump()));
    return {Number(point[0], where, "points"), Number(point[1], where, "points")};
}

// Replays the reports in frame order, each finger's story on its own.
void TimelineParser::Validate() {
    // Sorting puts two reports for the same finger and frame next to each other, so the duplicate
    // test below need only look one entry back. Entries that tie keep their reading order, so the
    // later one gets the blame.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.event.frame != b.event.frame ? a.event.frame < b.event.frame : a.event.id < b.event.id;
    });
    // A finger is down exactly while `began` is set. It points into entries_, which must not
    // change after the sort.
    struct Finger { const Entry* began = nullptr; Vec2 position; };
    std::array<Finger, TouchTimeline::kMaxFingers> fingers{};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const TouchEvent& t = e.event;
        if (i > 0 && entries_[i - 1].event.frame == t.frame && entries_[i - 1].event.id == t.id)
            Fail(e.where, e.field, fmt::format("touch {} already has a report in frame {}, from {}",
                                               t.id, t.frame, entries_[i - 1].where));
        Finger& f = fingers[static_cast<std::size_t>(t.id)];
        if (t.phase == TouchPhase::Began) {
            if (f.began)
                Fail(e.where, e.field, fmt::format("touch {} begins in frame {} but is already down since frame {}, from {}",
                                                   t.id, t.frame, f.began->event.frame, f.began->where));
            f = {&e, t.position};
            continue;
        }
        if (!f.began)
            Fail(e.where, e.field, fmt::format("touch {} is {} in frame {} but is not down; it needs a Began first",
                                               t.id, TouchPhaseName(t.phase), t.frame));
        // Only Stationary is held to the previous position; Ended may lift at a new point.
        if (t.phase == TouchPhase::Stationary && t.position != f.position)
            Fail(e.where, e.field, fmt::format("touch {} is Stationary in frame {} but not where it was; use Moved",
                                               t.id, t.frame));
        f.position = t.position;
        // Clearing it frees the id, so the same finger may begin again in a later frame.
        if (IsFinal(t.phase)) f.began = nullptr;
    }
    // A missing lift has no entry to point at, so the error names the Began that was left open.
    for (const Finger& f : fingers) {
        if (f.began)
            Fail(f.began->where, f.began->field, fmt::format("touch {} begins in frame {} and never ends; add Ended or Canceled",
                                                             f.began->event.id, f.began->event.frame));
    }
}

void TimelineParser::Object(const json& value, const std::string& where,
                            std::initializer_list<std::string_view> fields) const {
    if (!value.is_object()) Fail(where, fmt::format("expected a JSON object, found {}", value.type_name()));
    // Unknown keys are errors because optional fields have defaults: a misspelt "framesPerPoint"
    // would otherwise quietly play at one frame per point.
    for (const auto& [key, item] : value.items()) {
        if (std::find(fields.begin(), fields.end(), key) == fields.end())
            Fail(where, key, fmt::format("unknown field (expected {})", fmt::join(fields, ", ")));
    }
}

// The presence test must come first, since operator[] on a const object is undefined for a missing
// key. The result refers into `object` and lives only as long as it does.
const json& TimelineParser::Required(const json& object, const std::string& where, const char* field) const {
    if (!object.contains(field)) Fail(where, field, "missing");
    return object[field];
}

std::int64_t TimelineParser::Whole(const json& value, const std::string& where, const char* field,
                                   std::int64_t min, std::int64_t max) const {
    // Goes by how the number is written: 3.0 is stored as a floating-point value and is refused.
    if (!value.is_number_integer()) Fail(where, field, fmt::format("{} is not a whole number", value.dump()));
    // Must run before the signed read, where 9223372036854775808 would wrap to a negative number.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kNoLimit))
        Fail(where, field, fmt::format("{} is out of range", value.dump()));
    const std::int64_t v = value.get<std::int64_t>();
    if (v < min || v > max) {
        if (max == kNoLimit) Fail(where, field, fmt::format("{} is below {}", v, min));
        Fail(where, field, fmt::format("{} is outside {} .. {}", v, min, max));
    }
    return v;
}

float TimelineParser::Number(const json& value, const std::string& where, const char* field) const {
    if (!value.is_number()) Fail(where, field, fmt::format("{} is not a number", value.dump()));
    const float v = value.get<float>();
    // A value such as 1e39 is a valid JSON double but becomes infinity as a float.
    if (!std::isfinite(v)) Fail(where, field, fmt::format("{} does not fit a float", value.dump()));
    return v;
}

// Keys and values come from the file: a control character in one is escaped, so
// the error stays one line, as the scene loader's do.
void TimelineParser::Fail(std::string_view where, std::string_view field, std::string_view what) const {
    throw LoadError(EscapeControls(fmt::format("{}: {} field \"{}\": {}", file_, where, field, what)));
}

void TimelineParser::Fail(std::string_view where, std::string_view what) const {
    // An empty `where` means the whole file is at fault, so the place is left out.
    if (where.empty()) throw LoadError(EscapeControls(fmt::format("{}: {}", file_, what)));
    throw LoadError(EscapeControls(fmt::format("{}: {}: {}", file_, where, what)));
}

}  // namespace engine
