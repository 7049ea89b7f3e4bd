/*
 * Checks the parser that turns tagged text into spans of one style each, and the colour notation
 * its tags accept. Text is split wherever the style changes, and tags nest on top of a base style
 * given by the caller. What the parser does not recognise stays in the output as plain text, so a
 * malformed label is still readable.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Defaults to the base style of the table below, so a case spells out just what its tags change.
TextSpan Span(std::string text, Color c = kWhite, bool b = false, bool i = false) { return {std::move(text), c, b, i}; }

TEST(RichText, SplitsTextIntoStyledSpans) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // Closing a colour returns to the one around it, which is why c is red again after b. Stray
    // closers vanish without splitting the text. An opener with an unknown colour stays as text,
    // yet its closer is still dropped. Tags around nothing give no span.
    const Case cases[] = {
        {"plain", {Span("plain")}},
        {"", {}},
        {"<color=#FF0000>red</color> white", {Span("red", kRed), Span(" white")}},
        {"<color=red>named</color>", {Span("named", kRed)}},
        {"<COLOR=\"#00FF00\">quoted</color>", {Span("quoted", kGreen)}},
        {"<color=#f00>short</color>", {Span("short", kRed)}},
        {"<color=#FF000080>half</color>", {Span("half", {1, 0, 0, 128.0f / 255.0f})}},
        {"<b>bold</b> <i>it</i>", {Span("bold", kWhite, true), Span(" "), Span("it", kWhite, false, true)}},
        {"<b><i>both</i></b>", {Span("both", kWhite, true, true)}},
        {"<color=red>a<color=#00FF00>b</color>c</color>d", {Span("a", kRed), Span("b", kGreen), Span("c", kRed), Span("d")}},
        {"<b>open to the end", {Span("open to the end", kWhite, true)}},
        {"stray</b></color> closers", {Span("stray closers")}},
        {"<size=40>kept</size>", {Span("<size=40>kept</size>")}},
        {"<color=nocolour>x</color>", {Span("<color=nocolour>x")}},
        {"a < b and c > d", {Span("a < b and c > d")}},
        {"1 < 2 <b>bold</b>", {Span("1 < 2 "), Span("bold", kWhite, true)}},
        {"unclosed <b", {Span("unclosed <b")}},
        {"two\nlines", {Span("two\nlines")}},
        {"<b></b>", {}},
    };
    // Shared by all the cases, so the parser must replace what the vector held before; the empty
    // text right after "plain" would otherwise fail.
    std::vector<TextSpan> out;
    for (const Case& c : cases) {
        ParseRichText(c.text, {kWhite, false, false}, out);
        EXPECT_EQ(out, c.spans) << c.text;
    }
}

TEST(RichText, BaseStyleAppliesUnderTagsAndPlainModeKeepsTags) {
    std::vector<TextSpan> out;
    // The red tag overrides the base colour but not the base bold, and after the closer the base
    // green returns.
    ParseRichText("<color=red>x</color>y", {kGreen, true, false}, out);
    EXPECT_EQ(out, (std::vector<TextSpan>{Span("x", kRed, true), Span("y", kGreen, true)}));

    // The final false turns tag parsing off, so the whole input becomes one span.
    ParseRichText("<b>as written</b>", {kWhite, false, false}, out, false);
    EXPECT_EQ(out, (std::vector<TextSpan>{Span("<b>as written</b>")}));
}

TEST(RichText, TagColours) {
    EXPECT_EQ(ParseTagColor("#00000000"), (Color{0, 0, 0, 0}));
    // The short form has one digit per channel, alpha included, and each F stands for full
    // strength.
    EXPECT_EQ(ParseTagColor("#FFFF"), kWhite);
    EXPECT_EQ(ParseTagColor("White"), kWhite);
    // These fail for a wrong number of digits, a digit that is not hex, a missing hash sign or an
    // unknown name.
    for (const char* bad : {"#12345", "#GG0000", "FF0000", "", "#", "reddish"}) EXPECT_FALSE(ParseTagColor(bad)) << bad;
}

}  // namespace
