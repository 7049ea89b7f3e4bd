/*
 * Splits tagged text into runs of one style. ParseRichText scans for angle brackets and feeds a
 * SpanBuilder, which keeps the open tags as state and stamps the current style on each piece of
 * text it appends. ParseTagColor turns a colour tag's value into a colour, and its failure makes
 * the whole tag ordinary text.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 21> kNames{{
    {"black", {0, 0, 0, 1}},          {"blue", {0, 0, 1, 1}},
    {"green", {0, 0.5f, 0, 1}},       {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},   {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},          {"yellow", {1, 1, 0, 1}},
    {"aqua", {0, 1, 1, 1}},           {"cyan", {0, 1, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"darkblue", {0, 0, 0.627f, 1}},
    {"fuchsia", {1, 0, 1, 1}},        {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},  {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"lime", {0, 1, 0, 1}},           {"maroon", {0.5f, 0, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},        {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"teal", {0, 0.5f, 0.5f, 1}},
}};

// Returns -1 for a character that is no hex digit, which makes ParseTagColor reject the whole
// value.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold in UTF-8 text.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Writes straight into the caller's vector, which must outlive it and start out empty, since Text
// may extend the last span found there.
class SpanBuilder {
public:
    SpanBuilder(const SpanStyle& base, std::vector<TextSpan>& out) : base_(base), out_(out) {}

    void Text(std::string_view s) {
        if (s.empty()) return;
        const SpanStyle st = Current();
        // Text in the same style joins the previous span, so a rejected tag or an empty pair such
        // as "a<b></b>b" leaves one span, not several.
        if (!out_.empty() && out_.back().color == st.color && out_.back().bold == st.bold && out_.back().italic == st.italic) {
            out_.back().text.append(s);
            return;
        }
        out_.push_back({std::string(s), st.color, st.bold, st.italic});
    }

    // Applies `tag` (without the angle brackets); false when it is not one of ours.
    bool Tag(std::string_view tag) {
        if (EqualsNoCase(tag, "b")) return ++bold_, true;
        if (EqualsNoCase(tag, "i")) return ++italic_, true;
        // Bold and italic are depth counts, so in "<b><b>x</b>y</b>" the y is still bold at depth
        // 1. Stopping at zero keeps a stray closing tag from cancelling the next opening one.
        if (EqualsNoCase(tag, "/b")) return bold_ = std::max(0, bold_ - 1), true;
        if (EqualsNoCase(tag, "/i")) return italic_ = std::max(0, italic_ - 1), true;
        if (EqualsNoCase(tag, "/color")) {
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (tag.size() > 6 && EqualsNoCase(tag.substr(0, 6), "color=")) {
            std::string_view value = tag.substr(6);
            // The size test keeps a lone quote mark from counting as both the opening and the
            // closing one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (auto c = ParseTagColor(value)) {
                colors_.push_back(*c);
                return true;
            }
        }
        return false;
    }

private:
    // The innermost open colour wins over the base colour, while bold and italic add to the base:
    // a closing tag cannot turn off a style the base already has.
    SpanStyle Current() const {
        return {colors_.empty() ? base_.color : colors_.back(), base_.bold || bold_ > 0, base_.italic || italic_ > 0};
    }

    SpanStyle base_;
    std::vector<TextSpan>& out_;
    std::vector<Color> colors_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        const bool shortForm = hex.size() == 3 || hex.size() == 4;
        if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 and stays there when the value has only three parts.
        std::array<float, 4> parts{1, 1, 1, 1};
        const std::size_t digits = shortForm ? 1 : 2;
        for (std::size_t i = 0; i * digits < hex.size(); ++i) {
            int v = 0;
            for (std::size_t k = 0; k < digits; ++k) {
                const int h = Hex(hex[i * digits + k]);
                if (h < 0) return std::nullopt;
                v = v * 16 + h;
            }
            // A short digit is doubled, which is the same as times 17: "#F80" gives 255, 136 and
            // 0, so F reaches full 1.0 just as FF does.
            parts[i] = shortForm ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    for (const auto& named : kNames)
        if (EqualsNoCase(named.name, value)) return named.color;
    return std::nullopt;
}

void ParseRichText(std::string_view text, const SpanStyle& base, std::vector<TextSpan>& out, bool richText) {
    out.clear();
    SpanBuilder builder(base, out);
    if (!richText) return builder.Text(text);
    std::size_t start = 0;  // first character not yet emitted
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const std::size_t close = text.find('>', pos + 1);
        // With no '>' left, no further tag can be complete, so the rest goes out as text after the
        // loop.
        if (close == std::string_view::npos) break;
        const std::size_t reopen = text.find('<', pos + 1);
        if (reopen < close) {  // "a < b <b>": the first '<' is plain text
            pos = reopen;
            continue;
        }
        const std::string_view tag = text.substr(pos + 1, close - pos - 1);
        // Text before the tag must go out first, while the builder still holds the style that
        // applied to it.
        builder.Text(text.substr(start, pos - start));
        if (builder.Tag(tag)) {
            start = close + 1;
        } else {
            start = pos;  // not ours: keep it as text
            builder.Text(text.substr(start, close + 1 - start));
            start = close + 1;
        }
        pos = close + 1;
    }
    // `start` is at most the text's length, so a text ending in a tag yields an empty piece here,
    // which the builder ignores.
    builder.Text(text.substr(start));
}

}  // namespace engine
