#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace eng {

enum class Key { Back, F, Backspace, Enter, Count };

// What the platform saw since the last frame. Mouse and touch arrive as one primary pointer.
struct InputFrame {
    Vec2 pointerScreen;        // pixels, y down
    bool pointerHeld = false;  // at the end of the frame's events
    bool pointerPressed = false;
    bool pointerReleased = false;
    // A mouse is over the window. A finger is there only while it touches: once it lifts, nothing
    // is under the pointer.
    bool pointerOver = false;
    std::array<bool, static_cast<int>(Key::Count)> keysDown{};  // went down since the last frame
    std::string typedText;                                      // UTF-8
    // The window has lost focus, is hidden or minimised, or the app went to the background (a
    // hidden browser tab too). Held, like pointerHeld, until the platform sees it come back.
    bool inBackground = false;
};

// The input state of this frame, as the game reads it.
class Input {
public:
    static Vec2 PointerScreen() { return frame_.pointerScreen; }
    static Vec3 PointerWorld() { return pointerWorld_; }
    static bool PointerHeld() { return frame_.pointerHeld; }
    static bool PointerPressed() { return frame_.pointerPressed; }
    static bool PointerReleased() { return frame_.pointerReleased; }
    // Whether there is a pointer to test against the touch areas this frame.
    static bool PointerPresent() {
        return frame_.pointerOver || frame_.pointerHeld || frame_.pointerPressed || frame_.pointerReleased;
    }
    static bool KeyDown(Key key) { return frame_.keysDown[static_cast<int>(key)]; }
    static const std::string& TypedText() { return frame_.typedText; }
    static bool InBackground() { return frame_.inBackground; }

    // A text field with focus asks for text input (the phone's keyboard).
    static void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    static bool TextInputWanted() { return textInputWanted_; }

    static void Feed(const InputFrame& frame, Vec3 pointerWorld) {
        frame_ = frame;
        pointerWorld_ = pointerWorld;
    }
    static void Reset() {
        frame_ = {};
        pointerWorld_ = {};
        textInputWanted_ = false;
    }

private:
    static inline InputFrame frame_;
    static inline Vec3 pointerWorld_;
    static inline bool textInputWanted_ = false;
};

}  // namespace eng
