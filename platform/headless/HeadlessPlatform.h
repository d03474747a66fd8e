#pragma once
#include <vector>

#include "engine/Platform.h"

namespace eng {

// No window: a fixed frame step, input scripted by the caller, the draw list kept for inspection,
// and sound that plays silently (voices still end on time).
class HeadlessPlatform : public Platform {
public:
    static constexpr float kDefaultStep = 1.f / 60.f;

    explicit HeadlessPlatform(float step = kDefaultStep, Vec2 screen = {540, 960}) : step_(step), screen_(screen) {}

    // Scripted input, taken by the next frame. The pointer stays over the window, as a mouse does,
    // until it goes away (as a lifted finger).
    void PointerToScreen(Vec2 pixel) {
        next_.pointerScreen = pixel;
        next_.pointerOver = true;
    }
    void PointerAway() { next_.pointerOver = false; }
    // As when the window is resized.
    void SetScreenSize(Vec2 screen) { screen_ = screen; }
    void PointerToWorld(Vec3 world);
    void Press();
    void Release();
    void PressKey(Key key) { next_.keysDown[static_cast<int>(key)] = true; }
    void Type(const std::string& text) { next_.typedText += text; }
    // Focus lost or window hidden (true) until it comes back (false).
    void SetInBackground(bool away) { next_.inBackground = away; }
    void RequestClose() { closed_ = true; }

    bool PumpEvents(InputFrame& frame) override;
    float FrameSeconds() override { return step_; }
    Vec2 ScreenSize() const override { return screen_; }
    void Present(const DrawList& list, const View& view) override;
    void ImagesAhead(std::span<const int> images) override { imagesAhead_.emplace_back(images.begin(), images.end()); }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool IsFullScreen() const override { return fullScreen_; }
    void AfterFrame(Mixer& mixer, float seconds) override;

    std::size_t LastItemCount() const { return lastItemCount_; }
    // Of the last frame presented: mask quads, and quads drawn only inside them.
    std::size_t LastMaskCount() const { return lastMaskCount_; }
    std::size_t LastMaskedCount() const { return lastMaskedCount_; }
    std::uint64_t PresentedFrames() const { return presented_; }
    // Every list of images the engine announced ahead, in order.
    const std::vector<std::vector<int>>& ImagesAnnounced() const { return imagesAhead_; }

private:
    float step_;
    Vec2 screen_;
    InputFrame next_;
    bool closed_ = false;
    bool fullScreen_ = false;
    std::size_t lastItemCount_ = 0;
    std::size_t lastMaskCount_ = 0;
    std::size_t lastMaskedCount_ = 0;
    std::uint64_t presented_ = 0;
    std::vector<std::vector<int>> imagesAhead_;
};

}  // namespace eng
