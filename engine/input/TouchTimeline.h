#pragma once
// A recorded or written sequence of touches by frame number: a level's
// solution, a test's gesture, what `--record` saved. The file format is
// described in README.md under "Touch timelines".

#include "engine/input/TouchEvent.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TouchTimeline {
public:
    static constexpr int kMaxFingers = 10;  // finger ids run 0 .. 9

    TouchTimeline() = default;
    // Taken as given, sorted by frame then id. The tracker drops reports that
    // make no sense (a move before a down), so only files need validating.
    explicit TouchTimeline(std::vector<TouchEvent> events);

    // Read and validated; a bad file throws LoadError with one line naming
    // the file, the entry (`frames[2].touches[0]`) and the field.
    [[nodiscard]] static TouchTimeline Load(const std::filesystem::path& file);
    [[nodiscard]] static TouchTimeline Parse(std::string_view json, std::string_view fileName);

    [[nodiscard]] std::span<const TouchEvent> Events() const { return events_; }
    [[nodiscard]] bool Empty() const { return events_.empty(); }
    [[nodiscard]] std::int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

    // The "frames" form, one frame a line.
    [[nodiscard]] std::string ToJsonText() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void Save(const std::filesystem::path& file) const;

    bool operator==(const TouchTimeline&) const = default;

private:
    std::vector<TouchEvent> events_;
};

}  // namespace engine
