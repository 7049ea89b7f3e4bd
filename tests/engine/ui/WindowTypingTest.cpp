// In a window, a focused input field switches the platform's typing on through
// the window's back end, and Ctrl+V pastes the system clipboard into it.

#include "UiFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"

#include <cstdlib>

namespace {

class WindowTyping : public uitest::UiTest {
protected:
    void SetUp() override {
        // SDL's dummy video driver makes windows without a display. It has to be chosen before the
        // window is created, and the final 1 overrides a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        auto window = engine::WindowBackend::Create({}, error);
        // A fatal failure in SetUp also skips the test body, so the tests can rely on the field
        // being set.
        ASSERT_NE(window, nullptr) << error;
        engine.AddSubsystem<engine::Renderer>(std::move(window));
        // With anchors and pivot at (0, 0) the field covers x 100 to 700 and y 1000 to 1120. The
        // tap at (200, 1050) falls inside it and the one at (900, 300) outside.
        engine::RectTransform& rt = Rect("Field", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 1000}, {600, 120}});
        rt.GetGameObject().AddComponent<engine::Image>();
        // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the text over the whole
        // field.
        engine::RectTransform& text = Rect("Text", &rt, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        auto& label = text.GetGameObject().AddComponent<engine::UiText>();
        // The label lies over the field, so it is taken out of raycasts to leave taps to the
        // field.
        label.SetRaycastTarget(false);
        field = &rt.GetGameObject().AddComponent<engine::InputField>();
        field->SetTextComponent(&label);
        engine.RunFrame();
    }
    static SDL_Event CtrlV() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_v;
        event.key.keysym.mod = KMOD_LCTRL;
        return event;
    }

    engine::InputField* field = nullptr;
};

TEST_F(WindowTyping, AFocusedFieldTurnsThePlatformsTypingOnAndPastesTheClipboard) {
    // Typing is switched off first so that the check after the tap shows the field's focus turned
    // it on.
    SDL_StopTextInput();  // SDL starts a desktop window with typing on
    Tap({200, 1050});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());

    ASSERT_EQ(SDL_SetClipboardText("Nick"), 0) << SDL_GetError();
    // The key event is accepted at once, but the text is checked after a frame has run.
    EXPECT_TRUE(ui.HandleSdlEvent(CtrlV()));
    engine.RunFrame();
    EXPECT_EQ(field->GetText(), "Nick");

    // Tapping outside takes the focus away, and typing has to go off with it.
    Tap({900, 300});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
