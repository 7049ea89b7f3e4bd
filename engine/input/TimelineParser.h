#pragma once
// Reads the JSON of a touch timeline and checks that it tells a possible
// story: every touch goes down before it moves or lifts, and lifts in the end.
// Every error is a LoadError of one line: file, entry, field, what is wrong.

#include "engine/input/TouchEvent.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TimelineParser {
public:
    explicit TimelineParser(std::string_view fileName) : file_(fileName) {}

    // The reports in frame order, then finger id order.
    [[nodiscard]] std::vector<TouchEvent> Parse(std::string_view json);

private:
    struct Entry {
        TouchEvent event;
        std::string where;  // "frames[2].touches[0]" or "strokes[1]"
        std::string field;  // the field an error about this report names
    };

    void ReadTop(const nlohmann::json& top);
    void ReadFrames(const nlohmann::json& frames);
    void ReadFrame(const nlohmann::json& frame, const std::string& where, std::int64_t& previous);
    void ReadTouch(const nlohmann::json& touch, const std::string& where, std::int64_t frame);
    void ReadStrokes(const nlohmann::json& strokes);
    void ReadStroke(const nlohmann::json& stroke, const std::string& where);
    Vec2 ReadPoint(const nlohmann::json& point, const std::string& where, std::size_t index) const;
    void Validate();

    void Object(const nlohmann::json& value, const std::string& where,
                std::initializer_list<std::string_view> fields) const;
    const nlohmann::json& Required(const nlohmann::json& object, const std::string& where,
                                   const char* field) const;
    std::int64_t Whole(const nlohmann::json& value, const std::string& where, const char* field,
                       std::int64_t min, std::int64_t max) const;
    float Number(const nlohmann::json& value, const std::string& where, const char* field) const;
    [[noreturn]] void Fail(std::string_view where, std::string_view field, std::string_view what) const;
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const;

    std::string file_;
    std::vector<Entry> entries_;
};

}  // namespace engine
