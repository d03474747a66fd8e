#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace eng {

class Object;
class TextLabel;

// A one-line text entry box. A TouchArea on the same object lets a tap focus it; while focused it
// asks for the text keyboard and takes typed text, Backspace and Enter, and a caret blinks after
// the text. It shows its text through a TextLabel on a child object, found or created at Start;
// the caret is a label on a child of that one.
class TextInputField : public Component {
public:
    std::string Text;            // UTF-8; never holds the caret
    std::size_t MaxLength = 20;  // in characters, not bytes
    float MaxWidth = 0;          // as the label draws it, in the label's units; 0: no limit
    std::string Placeholder;     // shown, dimmer, while Text is empty
    // Extra filter on typed characters. Control characters are refused whatever it says.
    std::function<bool(char32_t)> Accepts;
    std::function<void(const std::string&)> OnSubmit;  // Enter
    std::function<void(const std::string&)> OnChange;  // once per frame that typing changed Text
    bool Focused = false;
    bool BlurOnPressOutside = true;  // a press anywhere else drops focus (and the phone keyboard)

    std::optional<Color> TextColour;         // unset: the label's own colour
    std::optional<Color> PlaceholderColour;  // unset: the text colour at under half its alpha
    Ref<Object> FocusCue;                    // shown only while focused (a ring, a glow)

    void Focus();
    void Blur();
    TextLabel* Label() const { return label_.get(); }
    TextLabel* Caret() const { return caret_.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown() override { pressedHere_ = true; }
    void OnClick() override { Focus(); }

private:
    void TakeTyping();
    bool Fits(const std::string& text) const;
    void ShowText();
    void ShowCaret();

    Ref<TextLabel> label_;
    Ref<TextLabel> caret_;
    Color labelColour_;  // what the label was given before this field took it over
    float caretClock_ = 0;
    bool wantsKeyboard_ = false;  // this field turned text input on and must turn it off
    bool pressedHere_ = false;
};

}  // namespace eng
