// The touch timeline reader: any file gives a valid timeline or one clear line,
// and a valid timeline written out reads back the same.
#include "engine/core/FieldError.h"
#include "engine/input/TouchTimeline.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TouchTimeline timeline;
    try {
        timeline = engine::TouchTimeline::Parse(text, "solutions/003.json");
    } catch (const engine::LoadError& e) {
        // One line: no newline, and no other control character (an escape sequence) either.
        for (const char c : std::string_view(e.what()))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
        return 0;
    }
    std::int64_t frame = -1;
    for (const engine::TouchEvent& e : timeline.Events()) {
        if (e.frame < frame || e.frame < 0) __builtin_trap();  // sorted, from frame 0 on
        if (e.id < 0 || e.id >= engine::TouchTimeline::kMaxFingers) __builtin_trap();
        frame = e.frame;
    }
    if (engine::TouchTimeline::Parse(timeline.ToJsonText(), "again.json") != timeline) __builtin_trap();
    return 0;
}
