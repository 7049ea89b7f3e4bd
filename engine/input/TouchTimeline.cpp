/*
 * Keeps touch reports sorted by frame and then finger id, and carries them to and from JSON files.
 * Loading reads the whole file first and leaves all checking to TimelineParser, while the
 * constructor only sorts. ToJsonText depends on that order to gather each frame's touches, and
 * Save writes its text.
 */
#include "engine/input/TouchTimeline.h"

#include "engine/core/FieldError.h"
#include "engine/core/RegularFile.h"
#include "engine/input/TimelineParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

TouchTimeline::TouchTimeline(std::vector<TouchEvent> events) : events_(std::move(events)) {
    // Reports with equal frame and id are both kept, in the order given.
    std::stable_sort(events_.begin(), events_.end(), [](const TouchEvent& a, const TouchEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.id < b.id;
    });
}

TouchTimeline TouchTimeline::Load(const std::filesystem::path& file) {
    // Never blocks: a FIFO or a folder given as the timeline is refused in one line.
    std::string text;
    std::string why;
    const ReadStatus status = ReadRegularFile(file, text, why);
    if (status == ReadStatus::Missing) throw LoadError(EscapeControls(file.string() + ": cannot be read"));
    if (status != ReadStatus::Ok) throw LoadError(EscapeControls(file.string() + ": cannot be read: " + why));
    return Parse(text, file.string());
}

TouchTimeline TouchTimeline::Parse(std::string_view json, std::string_view fileName) {
    return TouchTimeline(TimelineParser(fileName).Parse(json));
}

std::string TouchTimeline::ToJsonText() const {
    // One frame a line, so that a recorded solution reads and diffs by frame.
    std::string out = "{\"frames\": [";
    // There is no increment here: the inner loop moves i past every report of the frame, at least
    // one each time.
    for (std::size_t i = 0; i < events_.size();) {
        nlohmann::json frame{{"frame", events_[i].frame}, {"touches", nlohmann::json::array()}};
        const std::int64_t number = events_[i].frame;
        for (; i < events_.size() && events_[i].frame == number; ++i) {
            const TouchEvent& e = events_[i];
            frame["touches"].push_back({{"id", e.id}, {"phase", TouchPhaseName(e.phase)},
                                        {"x", e.position.x}, {"y", e.position.y}});
        }
        // The text ends in '[' only before the first frame, so commas fall only between frames.
        out += out.back() == '[' ? "\n  " : ",\n  ";
        out += frame.dump();
    }
    out += events_.empty() ? "]}\n" : "\n]}\n";
    return out;
}

void TouchTimeline::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToJsonText();
    // Flushing first brings buffered write errors into the stream state, so the one test below
    // covers a failed open and a failed write.
    out.flush();
    if (!out) throw std::runtime_error(file.string() + ": cannot write the touch timeline");
}

}  // namespace engine
