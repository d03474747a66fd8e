#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <array>
#include <string_view>

namespace eng {

namespace {

// One press of the back button since the last frame, if there was one (page.js keeps them).
EM_JS(int, cratelune_take_back, (), { return Module.cratelune.takeBack() ? 1 : 0; });
// This frame's step of the typing into the hidden field: a run of text, or "\b" (backspace) or
// "\n" (enter) alone; at most `capacity` - 1 bytes (a name is short; the rest of a paste is
// dropped), null-terminated. Gives the byte count.
EM_JS(int, cratelune_take_typed, (char* out, int capacity), {
    var step = Module.cratelune.takeTyped();
    return step.length ? stringToUTF8(step, out, capacity) : 0;
});
EM_JS(void, cratelune_want_keyboard, (int on), { Module.cratelune.wantKeyboard(!!on); });

}  // namespace

bool WebPlatform::PumpEvents(InputFrame& frame) {
    const bool open = SdlPlatform::PumpEvents(frame);
    const auto down = [&](Key k) { frame.keysDown[static_cast<int>(k)] = true; };
    if (cratelune_take_back()) down(Key::Back);
    std::array<char, 256> typed{};
    if (cratelune_take_typed(typed.data(), static_cast<int>(typed.size())) == 0) return open;
    const std::string_view step(typed.data());
    if (step == "\b")
        down(Key::Backspace);
    else if (step == "\n")
        down(Key::Enter);
    else
        frame.typedText += step;
    return open;
}

// The hidden field, not SDL's text input: SDL would also turn the field's keys into text.
void WebPlatform::SetTextInput(bool on) { cratelune_want_keyboard(on ? 1 : 0); }

}  // namespace eng
