/*
 * Drives a text field through queued input and taps, and checks its text, focus and events. Queued
 * text, backspace and submit take effect when a frame runs, and they reach the field only while it
 * has focus. The character limit is counted in 16-bit units, while the strings here are UTF-8, so
 * byte counts and limits differ. A listener on an object of its own records the change and end
 * events, and so keeps working when the field is hidden.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Utf16.h"

#include <string>
#include <vector>

namespace {

// Keeps what the field reported.
struct Listener : engine::Component {
    std::vector<std::string> changed, ended;
    void Changed(const std::string& s) { changed.push_back(s); }
    void Ended(const std::string& s) { ended.push_back(s); }
};

class Fields : public uitest::UiTest {
protected:
    engine::InputField* field = nullptr;
    engine::UiText* label = nullptr;
    Listener* listener = nullptr;

    void SetUp() override {
        // Covers x 100 to 700 and y 1000 to 1120, so the taps at {200, 1050} hit it and the one at
        // {900, 300} misses.
        engine::RectTransform& rt = Rect("Field", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 1000}, {600, 120}});
        rt.GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform& text = Rect("Text", &rt, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        label = &text.GetGameObject().AddComponent<engine::UiText>();
        // The label fills the whole field; it is taken out of hit testing so that a tap lands on
        // the field beneath it.
        label->SetRaycastTarget(false);
        field = &rt.GetGameObject().AddComponent<engine::InputField>();
        field->SetTextComponent(label);
        listener = &engine.CreateObject("Listener").AddComponent<Listener>();
        field->onValueChanged.Subscribe(listener, &Listener::Changed);
        field->onEndEdit.Subscribe(listener, &Listener::Ended);
        engine.RunFrame();
    }
};

struct LimitCase {
    const char* name;
    int limit;
    const char* before;
    const char* typed;
    const char* after;
};

TEST_F(Fields, TheLimitCountsSixteenBitUnitsAndNeverSplitsACharacter) {
    // In the long mixed case the units are 1 + 1 + 2 + 1 = 5, which just fits. With a limit of 3
    // the emoji would make 4, so the text ends before it, and the x behind it is dropped as well
    // although it would fit. Some literals are split after a hex escape because a following b
    // would be read as one more hex digit.
    const LimitCase cases[] = {
        {"plain letters stop at the limit", 3, "", "abcd", "abc"},
        {"0 is no limit", 0, "", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
        {"an emoji counts 2 and does not fit in 1", 3, "ab", "\xF0\x9F\x98\x80", "ab"},
        {"an emoji fits in 2", 4, "ab", "\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80"},
        {"two- and three-byte characters count 1", 5, "", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x"},
        {"a paste is cut at the first character that does not fit", 3, "",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x", "\xC3\xA9\xE2\x82\xAC"},
        {"invalid bytes and control characters are dropped", 0, "", "a\xFF" "b\t\xC3", "ab"},
        {"a half surrogate in the input is no character", 0, "", "a\xED\xA0\x80" "b", "ab"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts the limit of the previous case first, so that it cannot cut `before`.
        field->SetCharacterLimit(0);
        field->SetText(c.before);
        field->SetCharacterLimit(c.limit);
        // Gives the field focus without a tap; without focus the queued text would be lost.
        field->ActivateInputField();
        ui.QueueText(c.typed);
        engine.RunFrame();
        EXPECT_EQ(field->GetText(), c.after);
        EXPECT_EQ(label->GetText(), c.after) << "the label shows it";
        if (c.limit > 0) {
            EXPECT_LE(field->GetTextLength(), c.limit);
        }
    }
}

TEST_F(Fields, SetTextIsCutOnAWholeCharacterToo) {
    field->SetCharacterLimit(3);
    // One letter and one emoji make 3 units. The second emoji needs two more and is left out
    // whole.
    field->SetText("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    EXPECT_EQ(field->GetText(), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(engine::utf::Utf16Length(field->GetText()), 3);
}

TEST_F(Fields, TapFocusesTypingEditsAndTapElsewhereEnds) {
    EXPECT_FALSE(field->IsFocused());
    // Queued while nothing has focus. It must not be kept back and delivered once the tap has
    // given the field focus.
    ui.QueueText("lost");
    Tap({200, 1050});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(ui.IsTextInputActive());
    EXPECT_EQ(field->GetText(), "") << "typing before the focus goes nowhere";

    // Two queued pieces in one frame raise two change events, each with the whole text so far; the
    // backspace adds the third.
    ui.QueueText("N\xC3\xA9");
    ui.QueueText("\xF0\x9F\x98\x80");
    engine.RunFrame();
    ui.QueueBackspace();  // takes the whole emoji
    engine.RunFrame();
    EXPECT_EQ(field->GetText(), "N\xC3\xA9");
    EXPECT_EQ(listener->changed, (std::vector<std::string>{"N\xC3\xA9", "N\xC3\xA9\xF0\x9F\x98\x80", "N\xC3\xA9"}));

    Tap({900, 300});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(ui.IsTextInputActive());
    EXPECT_EQ(listener->ended, (std::vector<std::string>{"N\xC3\xA9"}));
}

TEST_F(Fields, HidingTheFieldGivesUpFocusAndTextInput) {
    Tap({200, 1050});
    ASSERT_TRUE(field->IsFocused());
    field->GetGameObject().SetActive(false);
    // Checked without running a frame: focus, text input and the end event are all settled inside
    // SetActive.
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(ui.IsTextInputActive());
    EXPECT_EQ(listener->ended.size(), 1u);
    ui.QueueText("x");
    engine.RunFrame();
    EXPECT_EQ(field->GetText(), "");

    field->GetGameObject().SetActive(true);
    Tap({200, 1050});
    ui.QueueText("ok");
    // Queued behind the text in the same frame. The text is applied before the edit ends, and the
    // "x" typed while the field was hidden does not turn up in it.
    ui.QueueSubmit();
    engine.RunFrame();
    EXPECT_EQ(field->GetText(), "ok");
    EXPECT_FALSE(field->IsFocused()) << "return ends the edit";
    EXPECT_EQ(listener->ended.back(), "ok");
}

}  // namespace
