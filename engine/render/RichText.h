#pragma once
// Rich-text tags in labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>,
// <color=red> (quotes allowed), </color>, <b>, </b>, <i>, </i>. Tag names are
// case-insensitive and nest. Anything else that looks like a tag stays as text;
// a closing tag with nothing open is dropped; tags left open run to the end.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
    std::string text;  // UTF-8, may hold '\n'
    Color color{};
    bool bold = false;
    bool italic = false;

    bool operator==(const TextSpan&) const = default;
};

struct SpanStyle {
    Color color{};
    bool bold = false;
    bool italic = false;
};

// Splits `text` into runs of one style; `out` is cleared first. With `richText`
// false the whole text is one span in the base style.
void ParseRichText(std::string_view text, const SpanStyle& base, std::vector<TextSpan>& out, bool richText = true);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
[[nodiscard]] std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
