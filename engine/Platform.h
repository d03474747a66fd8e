#pragma once
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Unicode.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace eng {

class Mixer;

// How world units land on the screen this frame.
struct View {
    Vec2 screen;  // pixels
    Vec3 centre;  // world point at the screen's centre
    float pixelsPerUnit;
    Color background;
};

// What the engine needs from a desktop window, a browser canvas or a test harness.
class Platform {
public:
    virtual ~Platform() = default;
    // Gathers what happened since the last frame; false when the user closed the app.
    virtual bool PumpEvents(InputFrame& frame) = 0;
    // Duration of the frame about to run (measured, or a fixed step).
    virtual float FrameSeconds() = 0;
    virtual Vec2 ScreenSize() const = 0;
    virtual void Present(const DrawList& list, const View& view) = 0;
    // Images a scene that has just started may draw soon: a platform can decode them ahead.
    virtual void ImagesAhead(std::span<const int> /*images*/) {}
    virtual void SetFullScreen(bool on) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetTextInput(bool /*on*/) {}
    // How wide one line of text is drawn at a line height, in the units of that height. A platform
    // that lays out no text answers with an estimate, a fixed advance per character.
    virtual float TextWidth(std::string_view line, float lineHeight) { return EstimatedTextWidth(line, lineHeight); }
    static float EstimatedTextWidth(std::string_view line, float lineHeight) {
        return static_cast<float>(unicode::CountCharacters(line)) * kEstimatedAdvance * lineHeight;
    }
    static constexpr float kEstimatedAdvance = 0.6f;  // of the line height; the game font's run 0.27 (i) to 0.88 (M)
    // Called once per frame after drawing; a platform without a sound device moves voices on here.
    virtual void AfterFrame(Mixer& /*mixer*/, float /*seconds*/) {}
};

}  // namespace eng
