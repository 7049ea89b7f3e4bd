/*
 * Reads floats, colours and object references from JSON, checking shape and range before a value
 * is returned, and reports bad input by throwing FieldError. Colour lists go through ReadFloat, so
 * they share its range check. References end in a callback that runs at once for a template but
 * may run later for a path, so the field it fills must stay where it is until loading ends.
 */
#include "engine/core/FieldCodec.h"

#include "engine/core/GameObject.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

// The names complete the sentence in ThrowWrongType, as in "expected a string, got a list".
const char* JsonKind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "a whole number";
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

void ThrowWrongType(const json& j, std::string_view expected) {
    throw FieldError(fmt::format("expected {}, got {}", expected, JsonKind(j)));
}

float ReadFloat(const json& j) {
    if (!j.is_number()) ThrowWrongType(j, "a number");
    const double d = j.get<double>();
    // Tested as a double, since converting an out-of-range value to float is undefined. NaN needs
    // the isfinite test because it passes the comparison.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        throw FieldError(fmt::format("{} does not fit a float", j.dump()));
    return static_cast<float>(d);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

Color ReadColor(const json& j) {
    const char* expected = "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1";
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw FieldError(fmt::format("\"{}\" is not {}", s, expected));
        float parts[4] = {1, 1, 1, 1};
        // Seven characters give three pairs and leave alpha at 1; nine give four. "#FF8000"
        // becomes 1, 128/255, 0, 1.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) throw FieldError(fmt::format("\"{}\" is not {}", s, expected));
            parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowWrongType(j, expected);
    for (const auto& e : j)
        if (!e.is_number()) ThrowWrongType(j, expected);
    return {ReadFloat(j[0]), ReadFloat(j[1]), ReadFloat(j[2]), j.size() == 4 ? ReadFloat(j[3]) : 1.0f};
}

// Null returns without calling `assign`, so the caller clears its field first.
void ReadObjectReference(const json& j, LoadContext& ctx, std::function<void(GameObject&)> assign) {
    if (j.is_null()) return;
    if (j.is_string()) {
        ctx.ReferObject(j.get<std::string>(), std::move(assign));
        return;
    }
    // The size test refuses extra keys beside "template".
    if (j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string()) {
        assign(ctx.Template(j["template"].get<std::string>()));
        return;
    }
    ThrowWrongType(j, "an object path, {\"template\": name} or null");
}

void FieldCodec<Handle<GameObject>>::Read(const json& j, Handle<GameObject>& v, LoadContext& ctx) {
    v.Reset();
    ReadObjectReference(j, ctx, [&v](GameObject& object) { v = Handle<GameObject>(&object); });
}

}  // namespace engine
