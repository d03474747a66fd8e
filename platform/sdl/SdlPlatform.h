#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Platform.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/RendererPreference.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlText.h"

namespace eng {

class AssetStore;

// The desktop window: SDL2 rendering, mouse and touch as one pointer, keys, text input and the
// sound device. The engine owns the asset store and the mixer, so they are attached once the engine
// exists, and must be detached before it goes (the audio thread is still pulling sound):
//
//     SdlPlatform platform;
//     Engine engine(platform, root);
//     auto attached = platform.Attach(engine.Assets(), engine.Audio());  // declared after the engine
//     engine.Run();
class SdlPlatform : public Platform {
public:
    // Detaches when it goes out of scope.
    class Attachment {
    public:
        explicit Attachment(SdlPlatform* platform) : platform_(platform) {}
        Attachment(Attachment&& other) noexcept : platform_(std::exchange(other.platform_, nullptr)) {}
        Attachment& operator=(Attachment&&) = delete;
        ~Attachment() {
            if (platform_) platform_->Detach();
        }

    private:
        SdlPlatform* platform_;
    };

    // Throws std::runtime_error when there is no window or renderer to be had.
    explicit SdlPlatform(const std::string& title = "Cratelune", int width = 540, int height = 960,
                         RendererPreference renderer = RendererPreference::Auto);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    [[nodiscard]] Attachment Attach(AssetStore& assets, Mixer& mixer);

    bool PumpEvents(InputFrame& frame) override;
    float FrameSeconds() override;
    Vec2 ScreenSize() const override;
    void Present(const DrawList& list, const View& view) override;
    void ImagesAhead(std::span<const int> images) override;
    void SetFullScreen(bool on) override;
    bool IsFullScreen() const override;
    void SetTextInput(bool on) override;
    float TextWidth(std::string_view line, float lineHeight) override;
    void AfterFrame(Mixer& mixer, float seconds) override;

    // The renderer SDL picked ("opengl", "software", ...).
    std::string RendererName() const;

    // The next Present also writes the frame to a new PNG file at `path` (never over an existing
    // file or through a link); CaptureError then says why it could not, or is empty.
    void CaptureNextPresent(std::string path) { capturePath_ = std::move(path); }
    const std::string& CaptureError() const { return captureError_; }

private:
    void Capture();
    std::string capturePath_;
    std::string captureError_;
    // SDL and its image and font libraries, up first and down last.
    struct Libraries {
        Libraries();
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void Detach();
    // Window points to renderer output pixels (they differ on a high-density display).
    Vec2 WindowToPixels(float x, float y) const;
    void HandleKey(const SDL_KeyboardEvent& key, InputFrame& frame) const;
    void HandleWindow(const SDL_WindowEvent& window);
    void PointerDown(Vec2 at, InputFrame& frame);
    void PointerUp(Vec2 at, InputFrame& frame);

    // Declared in the order they are made; they go in reverse, the sound device first.
    Libraries libraries_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SdlDraw> draw_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlAudio> audio_;
    AssetStore* assets_ = nullptr;

    FramePacer pacer_{false};
    Uint64 lastCounter_ = 0;
    bool textInput_ = false;
    // The one pointer: the left mouse button, or the first finger down while the mouse is up.
    Vec2 pointer_;
    bool mouseDown_ = false;
    // A real mouse has moved over the window since it last left (touches make up mouse events too).
    bool mouseOver_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    // What makes the game go to the background; any one is enough.
    bool unfocused_ = false;
    Uint64 unfocusedAtMs_ = 0;
    bool hidden_ = false;  // or minimised
    bool appInBackground_ = false;
};

}  // namespace eng
