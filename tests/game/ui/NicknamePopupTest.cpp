/*
 * Drives the nickname popup from its opening to its closing and checks the stored name, the two
 * animations and who gets the touches. Open loads the scene and finds the popup's root, and the
 * other helpers reach its parts by path from there, so Open comes first in each test. Typed text
 * and the return key are queued on the UI and take effect when a frame runs. Frame counts stand
 * for time at 60 a second, so an animation of 0.3 s takes 18 frames.
 */
#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/ui/PlayerNicknameSetter.h"

#include <string>

namespace {

// The popup of assets/templates/NicknamePopup.json: limits 3 and 12, fades and
// scales of 0.3 s, its confirm button in the middle of the screen near its foot.
class NicknamePopup : public ::testing::Test {
protected:
    gametest::GameHarness game;
    // Points into the loaded scene and is set again by each Open; references to parts taken before
    // a reload must not be used after it.
    engine::GameObject* root = nullptr;

    // Null leaves the stored nickname as it is, so a second Open in one test meets whatever the
    // first popup stored.
    void Open(const char* storedNickname = nullptr) {
        // Stored before the load, because the popup decides whether to show as its scene starts.
        if (storedNickname) game.Engine().GetPrefs().SetString("Nickname", storedNickname);
        ASSERT_TRUE(game.Load(gametest::FixturePath("game/ui/fixtures/nickname.json")));
        root = game.Engine().Find("NicknamePopup");
        ASSERT_NE(root, nullptr);
    }
    // The result of Find is dereferenced unchecked, so the path must exist under the root.
    [[nodiscard]] engine::Transform& Part(const char* path) const { return *root->GetTransform().Find(path); }
    [[nodiscard]] engine::GameObject& Popup() const { return Part("Canvas/Popup").GetGameObject(); }
    [[nodiscard]] float PopupScale() const { return Part("Canvas/Popup").GetLocalScale().x; }
    [[nodiscard]] float Dim() const { return Part("Canvas/ScreenDimmed").GetGameObject().GetComponent<engine::Image>()->GetAlpha(); }
    [[nodiscard]] engine::InputField& Field() const { return *Part("Canvas/Popup/Field").GetGameObject().GetComponent<engine::InputField>(); }
    [[nodiscard]] engine::Button& Confirm() const { return *Part("Canvas/Popup/Confirm").GetGameObject().GetComponent<engine::Button>(); }
    // A press low on the screen, off the popup's panel, is the UI's (the dimmer takes it).
    [[nodiscard]] bool Blocked() { return engine::Ui::Of(game.Engine()).Raycast({540.0f, 300.0f}) != nullptr; }
    // Clears the field, then types `text` into it as the keyboard does.
    void Type(const std::string& text) {
        Field().SetText("");
        // Queued text goes to the focused field, so the field is activated before the text is
        // queued.
        Field().ActivateInputField();
        engine::Ui::Of(game.Engine()).QueueText(text);
        game.RunFrames(1);
    }
    void TapConfirm() {
        game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 975}]},
                                 {"frame": 1, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 975}]}]})");
        game.RunFrames(2);
    }
};

TEST_F(NicknamePopup, OnFirstRunItOpensAfterAFifthOfASecondWithTheDimming) {
    Open();
    EXPECT_TRUE(Popup().IsActiveInHierarchy());
    EXPECT_TRUE(Blocked()) << "taps are kept from the drawing at once";
    game.RunFrames(12);  // 0.2 s
    EXPECT_FLOAT_EQ(PopupScale(), 0.0f);
    EXPECT_FLOAT_EQ(Dim(), 0.0f);
    game.RunFrames(3);
    EXPECT_GT(PopupScale(), 0.0f);
    EXPECT_GT(Dim(), 0.0f) << "the dimming starts with the popup";
    // That makes 35 frames, past the 30 that the 0.2 s delay and the 0.3 s opening take together.
    game.RunFrames(20);
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f);
    EXPECT_FLOAT_EQ(Dim(), 1.0f);
    EXPECT_EQ(Field().GetCharacterLimit(), 12);
}

TEST_F(NicknamePopup, TheConfirmButtonFollowsTheLengthIn16BitUnits) {
    Open();
    game.RunFrames(40);
    struct Case {
        const char* text;
        bool valid;
    };
    // Lengths count UTF-16 units: the emoji is four bytes and one character but two units, so one
    // letter beside it reaches the lower limit of 3.
    const Case cases[] = {
        {"ab", false}, {"abc", true}, {"abcdefghijkl", true},
        {"\xF0\x9F\x98\x80", false},    // one emoji: 2 units
        {"a\xF0\x9F\x98\x80", true},    // 3 units
        {"", false},
    };
    for (const Case& c : cases) {
        Type(c.text);
        EXPECT_EQ(Confirm().IsInteractable(), c.valid) << "\"" << c.text << "\"";
    }
    Type("abcdefghijklm");
    EXPECT_EQ(Field().GetText(), "abcdefghijkl") << "a 13th character cannot be typed";
    // Eleven letters leave one unit free and the emoji needs two, so it is dropped whole.
    Type("abcdefghijk\xF0\x9F\x98\x80");
    EXPECT_EQ(Field().GetText(), "abcdefghijk") << "an emoji past the limit is not split";
}

TEST_F(NicknamePopup, ConfirmingStoresTheNameThenFadesOutBeforeTheShrink) {
    Open();
    game.RunFrames(40);
    Type("Mila");
    TapConfirm();
    EXPECT_EQ(game.Engine().GetPrefs().GetString("Nickname"), "Mila");
    EXPECT_FALSE(Confirm().IsEnabled()) << "no second click";
    // With the two frames of the tap this is about 12 of the fade's 18, so the dimming is partly
    // gone and the shrink has not begun.
    game.RunFrames(10);
    EXPECT_LT(Dim(), 1.0f);
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f) << "the popup waits for the fade";
    EXPECT_TRUE(Blocked()) << "still blocking while the dimming fades";
    game.RunFrames(12);
    EXPECT_FLOAT_EQ(Dim(), 0.0f);
    EXPECT_FALSE(Blocked()) << "faded out: the drawing gets its taps again";
    // About 49 frames after the tap, past the 36 that the fade and the shrink take one after the
    // other.
    game.RunFrames(25);
    EXPECT_FLOAT_EQ(PopupScale(), 0.0f);
    EXPECT_TRUE(Popup().IsActiveSelf()) << "closed at scale 0, still active";
    EXPECT_FALSE(Part("Canvas").GetGameObject().IsActiveSelf()) << "its canvas has left the UI";
    EXPECT_EQ(engine::Ui::Of(game.Engine()).Raycast({540.0f, 975.0f}), nullptr) << "not even the OK button catches a press";
}

TEST_F(NicknamePopup, TheFieldIsFocusedAtOnceAndReturnConfirmsAValidName) {
    Open();
    game.RunFrames(40);
    EXPECT_TRUE(Field().IsFocused()) << "a keyboard types without a tap on the field";
    auto& ui = engine::Ui::Of(game.Engine());
    ui.QueueText("ab");
    ui.QueueSubmit();
    game.RunFrames(1);
    // The fallback "YOU" is returned when no nickname is stored, so the check holds as long as
    // "ab" was not saved.
    EXPECT_EQ(game.Engine().GetPrefs().GetString("Nickname", "YOU"), "YOU") << "return on a name too short confirms nothing";
    EXPECT_TRUE(Field().IsFocused()) << "and the player types on";
    // The refused "ab" is still in the field, so one more letter makes "abc", just long enough.
    ui.QueueText("c");
    ui.QueueSubmit();
    game.RunFrames(1);
    EXPECT_EQ(game.Engine().GetPrefs().GetString("Nickname"), "abc");
    TapConfirm();  // the button after return: still one confirmation
    game.RunFrames(60);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(game.Engine().GetPrefs().GetString("Nickname"), "abc");
}

TEST_F(NicknamePopup, AnInvalidNameOrYouStoresYouAndTheNextSceneAsksAgain) {
    // "ab" fails on length, while "YOU" has a valid length but is the default name and counts as
    // no choice.
    for (const char* typed : {"ab", "YOU"}) {
        Open();
        game.RunFrames(40);
        Type(typed);
        auto* setter = root->GetComponent<VornGames::PlayerNicknameSetter>();
        // Called directly because the confirm button cannot be pressed while the name is too
        // short.
        setter->SetPlayerNickname();  // a confirmation that finds the name invalid
        EXPECT_EQ(game.Engine().GetPrefs().GetString("Nickname"), "YOU") << typed;
        // No nickname is passed, so this load reads the "YOU" just stored; it also points root at
        // the new scene's popup.
        Open();
        EXPECT_TRUE(Popup().IsActiveInHierarchy()) << typed;
        EXPECT_TRUE(Blocked()) << typed;
    }
}

TEST_F(NicknamePopup, AChosenNicknameKeepsThePopupAwayAndNothingBlocked) {
    Open("Mila");
    // Thirty frames cover the delay and the whole opening, so a popup that was merely late would
    // be seen.
    game.RunFrames(30);
    EXPECT_FALSE(Popup().IsActiveInHierarchy());
    EXPECT_FALSE(Blocked());
}

}  // namespace
