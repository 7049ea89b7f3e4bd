#pragma once
// A one-line text field. A tap focuses it and starts the platform's text
// input; typed text (UTF-8) is appended at the end, backspace removes the last
// character, return ends the edit, and so does a tap elsewhere or the field
// being hidden or switched off (it then gives up focus and text input).
//
// The character limit counts 16-bit units, as phone text fields do: a
// character beyond the basic plane (four UTF-8 bytes) counts 2 and is never
// split in half; pasted text is cut at the limit on a whole character; a
// limit of 0 means none. Invalid UTF-8 and control characters are dropped.

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiText.h"

#include <string>
#include <string_view>

namespace engine {

class InputField : public Component, public IPointerDownHandler {
public:
    static void Reflect(TypeBuilder<InputField>& t) {
        t.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("text", &InputField::text)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("interactable", &InputField::interactable)
            .Field("caretColor", &InputField::caretColor)
            .Field("caretWidth", &InputField::caretWidth)
            .Field("caretBlinkRate", &InputField::caretBlinkRate);
    }

    [[nodiscard]] const std::string& GetText() const { return text; }
    // Replaces the text (cut to the limit on a whole character); raises onValueChanged when it changed.
    void SetText(std::string_view value);
    // Length in 16-bit units, as the limit counts it.
    [[nodiscard]] int GetTextLength() const;
    [[nodiscard]] int GetCharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit < 0 ? 0 : limit; }
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    [[nodiscard]] Handle<UiText> GetTextComponent() const { return textComponent; }
    void SetTextComponent(Handle<UiText> label);
    void SetPlaceholder(Handle<Graphic> hint);

    [[nodiscard]] bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: raises onEndEdit and gives up focus and text input.
    void DeactivateInputField();

    // Typing, as the UI delivers it to the focused field.
    void AppendText(std::string_view utf8);
    void Backspace();
    // Return: ends the edit (onEndEdit), then raises onSubmit.
    void Submit();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;  // return was pressed (not a tap elsewhere)

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    // Draws the blinking caret after the text.
    void PaintCaret(UiPaintContext& ctx);

private:
    // Appends what fits of `utf8`; true when the text changed.
    bool Insert(std::string& into, std::string_view utf8) const;
    void UpdateLabel();

    Handle<UiText> textComponent;
    Handle<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  // 16-bit units; 0: no limit
    bool interactable = true;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    float caretWidth = 3.0f;      // logical pixels
    float caretBlinkRate = 0.85f; // blinks a second

    bool focused_ = false;
    double focusedAt_ = 0.0;
};

}  // namespace engine
