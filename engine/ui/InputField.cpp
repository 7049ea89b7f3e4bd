/*
 * Filters and stores the text of an input field, keeps its label and placeholder in step, and
 * paints the caret. SetText and AppendText both pass incoming UTF-8 through Insert, then refresh
 * the label before raising onValueChanged. AppendText, Backspace and Submit do nothing unless
 * focused_ is set, which ActivateInputField does and DeactivateInputField undoes, each also
 * telling the Ui when there is one.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/render/TextDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/Utf16.h"

#include <cmath>

namespace engine {

// Stops at the first character that does not fit, even if a shorter one follows: with a limit of 5
// and 4 units used, a 2-unit character ends the loop.
bool InputField::Insert(std::string& into, std::string_view utf8) const {
    int units = utf::Utf16Length(into);
    bool changed = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const utf::Decoded d = utf::DecodeAt(utf8, at);
        const std::string_view piece = utf8.substr(at, d.bytes);
        // Must come before the filter below, or a dropped character would be decoded again
        // forever.
        at += d.bytes;
        if (d.codePoint < 0x20 || d.codePoint == 0x7F) continue;  // invalid bytes and control characters
        const int need = utf::Utf16Units(d.codePoint);
        if (characterLimit > 0 && units + need > characterLimit) break;  // cut on a whole character
        into.append(piece);
        units += need;
        changed = true;
    }
    return changed;
}

void InputField::SetText(std::string_view value) {
    // Built apart from the member, so text that is the same after filtering raises no event.
    std::string next;
    Insert(next, value);
    if (next == text) return;
    text = std::move(next);
    UpdateLabel();
    GetEngine().RaiseGuarded(*this, "onValueChanged", onValueChanged, text);
}

int InputField::GetTextLength() const { return utf::Utf16Length(text); }

void InputField::AppendText(std::string_view utf8) {
    if (!focused_) return;
    if (!Insert(text, utf8)) return;
    UpdateLabel();
    GetEngine().RaiseGuarded(*this, "onValueChanged", onValueChanged, text);
}

void InputField::Backspace() {
    if (!focused_ || text.empty()) return;
    // Removes all bytes of the last character, so the UTF-8 stays whole.
    text.resize(text.size() - utf::LastCharacterBytes(text));
    UpdateLabel();
    GetEngine().RaiseGuarded(*this, "onValueChanged", onValueChanged, text);
}

void InputField::UpdateLabel() {
    if (UiText* label = textComponent.Get()) label->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::Start() { UpdateLabel(); }

void InputField::SetTextComponent(Handle<UiText> label) {
    textComponent = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Handle<Graphic> hint) {
    placeholder = hint;
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !IsActiveAndEnabled()) return;
    focused_ = true;
    focusedAt_ = GetEngine().GetTime().unscaledTime;
    if (Ui* ui = Ui::Find(GetEngine())) ui->Focus(*this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call to this method returns at once.
    focused_ = false;
    if (Ui* ui = Ui::Find(GetEngine())) ui->ReleaseFocus(*this);
    GetEngine().RaiseGuarded(*this, "onEndEdit", onEndEdit, text);
}

void InputField::Submit() {
    if (!focused_) return;
    DeactivateInputField();  // first, so a handler may focus the field again
    GetEngine().RaiseGuarded(*this, "onSubmit", onSubmit, text);
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerDown(PointerEventData&) { ActivateInputField(); }

void InputField::PaintCaret(UiPaintContext& ctx) {
    if (!focused_) return;
    const double period = caretBlinkRate > 0.0f ? 1.0 / caretBlinkRate : 0.0;
    // Visible for the first half of each period, counted from the moment of focus: 0.85 blinks a
    // second gives about 1.18 s, 0.59 s of it shown. A rate of zero or less keeps the caret
    // steady.
    if (period > 0.0 && std::fmod(ctx.unscaledTime - focusedAt_, period) >= period * 0.5) return;
    const UiText* label = textComponent.Get();
    const RectTransform* rt = label ? label->GetRectTransform() : nullptr;
    if (!rt) return;
    const Rect box = rt->GetRect();
    const TextStyle style = label->Style();
    const Vec2 size = ctx.text ? MeasureText(*ctx.text, text, style) : Vec2{};
    // An empty measurement still needs a caret height: font size 40 gives 48.
    const float lineHeight = size.y > 0.0f ? size.y : style.fontSize * 1.2f;
    float x = box.x + size.x;  // after the text, as its alignment places it
    // Centred text 100 wide in a box 300 wide ends at 200 from the left edge, (300 + 100) / 2.
    if (HorizontalPart(style.alignment) == 1) x = box.x + (box.width + size.x) * 0.5f;
    if (HorizontalPart(style.alignment) == 2) x = box.x + box.width;
    float bottom = box.y + (box.height - lineHeight) * 0.5f;
    if (VerticalPart(style.alignment) == 0) bottom = box.y + box.height - lineHeight;
    if (VerticalPart(style.alignment) == 2) bottom = box.y;
    const Rect caret{x, bottom, caretWidth, lineHeight};
    ctx.list.AddConvexPolygon(ui::ScreenCorners(caret, ui::LocalToScreen(*rt)), caretColor);
}

}  // namespace engine
