#include "engine/input/TextInputField.h"

#include <cmath>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"

namespace eng {

namespace {
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr float kCaretHalfPeriod = 0.5f;
constexpr float kPlaceholderAlpha = 0.45f;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one character at s[i] and moves i past it. A malformed sequence gives kInvalid and is
// skipped only up to the byte where it went wrong, so the character after it survives.
char32_t DecodeNext(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0, smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07u, smallest = 0x10000;
    } else {
        return kInvalid;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || !IsContinuation(static_cast<unsigned char>(s[i]))) return kInvalid;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and values past Unicode are not characters.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t CountCharacters(const std::string& s) {
    std::size_t n = 0;
    for (const char byte : s) n += !IsContinuation(static_cast<unsigned char>(byte));
    return n;
}

// Removes the last character with all its bytes (at most four, whatever the text holds).
void PopCharacter(std::string& s) {
    std::size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && IsContinuation(static_cast<unsigned char>(s[start]))) --start;
    s.erase(start);
}

// C0, DEL and C1 controls: nothing a name can show.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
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

void TextInputField::TakeTyping() {
    bool changed = false;
    std::size_t length = CountCharacters(Text);
    const std::string_view typed = Input::TypedText();
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = DecodeNext(typed, i);
        if (c == kInvalid || IsControl(c) || length >= MaxLength) continue;
        if (Accepts && !Accepts(c)) continue;
        AppendUtf8(Text, c);
        ++length;
        changed = true;
    }
    if (Input::KeyDown(Key::Backspace) && !Text.empty()) {
        PopCharacter(Text);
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
    TextLabel* label = label_.get();
    if (!label) return;
    const Color text = TextColour.value_or(labelColour_);
    const bool empty = Text.empty();
    label->Text = empty ? Placeholder : Text;
    if (Focused && caretClock_ < kCaretHalfPeriod) label->Text += '|';
    label->Colour = empty ? PlaceholderColour.value_or(Color{text.r, text.g, text.b, text.a * kPlaceholderAlpha})
                          : text;
}

}  // namespace eng
