#include "engine/input/TextInputField.h"

#include <cmath>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Unicode.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"

namespace eng {

namespace {
constexpr float kCaretHalfPeriod = 0.5f;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr char kCaretGlyph = '|';
}  // namespace

void TextInputField::Focus() {
    if (!Focused) caretClock_ = 0;
    Focused = true;
    wantsKeyboard_ = true;
    Input::SetTextInputWanted(true);
}

void TextInputField::Blur() {
    Focused = false;
    if (wantsKeyboard_) Input::SetTextInputWanted(false);
    wantsKeyboard_ = false;
}

void TextInputField::Start() {
    for (Object* child : GetObject()->Children())
        if (TextLabel* found = child->GetComponentInChildren<TextLabel>()) {
            label_ = found;
            break;
        }
    if (!label_) label_ = GetWorld().CreateObject("Label", GetObject())->AddComponent<TextLabel>();
    labelColour_ = label_->Colour;
    TextLabel* caret = GetWorld().CreateObject("Caret", label_->GetObject())->AddComponent<TextLabel>();
    caret->Text.assign(1, kCaretGlyph);
    caret_ = caret;
    ShowText();
}

void TextInputField::Update() {
    if (Focused && BlurOnPressOutside && Input::PointerPressed() && !pressedHere_) Blur();
    pressedHere_ = false;

    if (Focused) {
        // Asked again every frame, so another field letting go leaves the keyboard off one frame at most.
        wantsKeyboard_ = true;
        Input::SetTextInputWanted(true);
        caretClock_ = std::fmod(caretClock_ + Time::DeltaTime(), 2 * kCaretHalfPeriod);
        TakeTyping();
    } else if (wantsKeyboard_) {
        Blur();
    }
    ShowText();
}

void TextInputField::OnDestroy() { Blur(); }

bool TextInputField::Fits(const std::string& text) const {
    const TextLabel* label = label_.get();
    return MaxWidth <= 0 || !label || label->WidthOf(text) <= MaxWidth;
}

void TextInputField::TakeTyping() {
    bool changed = false;
    std::size_t length = unicode::CountCharacters(Text);
    const std::string_view typed = Input::TypedText();
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = unicode::DecodeNext(typed, i);
        if (c == unicode::kInvalid || unicode::IsControl(c) || length >= MaxLength) continue;
        if (Accepts && !Accepts(c)) continue;
        std::string longer = Text;
        unicode::AppendUtf8(longer, c);
        if (!Fits(longer)) continue;  // a narrower character later in the chunk may still fit
        Text = std::move(longer);
        ++length;
        changed = true;
    }
    if (Input::KeyDown(Key::Backspace) && !Text.empty()) {
        unicode::PopCharacter(Text);
        changed = true;
    }
    if (changed) {
        caretClock_ = 0;  // the caret stays lit while typing
        if (OnChange) OnChange(std::string(Text));
    }
    // Copies: a callback may well reset Text while it reads its argument.
    if (Input::KeyDown(Key::Enter) && OnSubmit) OnSubmit(std::string(Text));
}

void TextInputField::ShowText() {
    if (Object* cue = FocusCue.get()) cue->SetActive(Focused);
    TextLabel* label = label_.get();
    if (!label) return;
    const Color text = TextColour.value_or(labelColour_);
    const bool empty = Text.empty();
    label->Text = empty ? Placeholder : Text;
    label->Colour =
        empty ? PlaceholderColour.value_or(Color{text.r, text.g, text.b, text.a * kPlaceholderAlpha}) : text;
    ShowCaret();
}

// Just after the typed text: where the label starts drawing, moved on by the text's width.
void TextInputField::ShowCaret() {
    TextLabel* caret = caret_.get();
    const TextLabel* label = label_.get();
    if (!caret || !label) return;
    const bool lit = Focused && caretClock_ < kCaretHalfPeriod;
    caret->GetObject()->SetActive(lit);
    if (!lit) return;
    const float shown = label->WidthOf(label->Text);
    const float start = label->Align == TextAlign::Left ? 0 : label->Align == TextAlign::Centre ? -shown / 2 : -shown;
    caret->Size = label->Size;
    caret->SortingOrder = label->SortingOrder;
    caret->Colour = TextColour.value_or(labelColour_);
    caret->Align = TextAlign::Left;
    caret->GetObject()->LocalPosition = {start + label->WidthOf(Text), 0, 0};
}

}  // namespace eng
