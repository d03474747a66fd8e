#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "platform/sdl/RendererChoice.h"

namespace eng {

namespace {

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

SDL_Renderer* CreateRenderer(SDL_Window* window, RendererPreference preference) {
    if (DrawsInSoftware(preference, LearnDisplay(window))) {
        // Straight into the window's shared image: SDL would otherwise show it through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    // Accelerated with vsync where there is one; the software renderer works everywhere.
    const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                            SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : tries)
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    return nullptr;
}

}  // namespace

SdlPlatform::Libraries::Libraries() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Mouse and touch are merged here; SDL must not turn mouse clicks into touches as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("SDL_Init");
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        Fail("TTF_Init");
    }
}

SdlPlatform::Libraries::~Libraries() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

SdlPlatform::SdlPlatform(const std::string& title, int width, int height, RendererPreference renderer) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("SDL_CreateWindow");
    renderer_.reset(CreateRenderer(window_.get(), renderer));
    if (!renderer_) Fail("SDL_CreateRenderer");
    // The sound device opens on its own thread while the game reads its assets, not while the
    // window and renderer are made: SDL reads its hints without a lock, and making those adds hints.
    audio_ = std::make_unique<SdlAudio>();
    draw_ = std::make_unique<SdlDraw>(renderer_.get());
    text_ = std::make_unique<SdlText>(renderer_.get());
    SDL_RendererInfo info{};
    const bool vsync = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    pacer_ = FramePacer(vsync);
    // Desktop SDL starts with text input on; the game asks for it when a field has focus.
    SDL_StopTextInput();
    lastCounter_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() = default;

SdlPlatform::Attachment SdlPlatform::Attach(AssetStore& assets, Mixer& mixer) {
    draw_->Clear();  // image ids belong to one asset store
    assets_ = &assets;
    text_->SetFontPath(assets.FontPath());
    audio_->SetMixer(&mixer);
    return Attachment(this);
}

void SdlPlatform::Detach() {
    audio_->SetMixer(nullptr);
    assets_ = nullptr;
    draw_->Clear();
    text_->SetFontPath("");
}

std::string SdlPlatform::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

Vec2 SdlPlatform::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlPlatform::WindowToPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const Vec2 out = ScreenSize();
    return {w > 0 ? x * out.x / static_cast<float>(w) : x, h > 0 ? y * out.y / static_cast<float>(h) : y};
}

void SdlPlatform::PointerDown(Vec2 at, InputFrame& frame) {
    pointer_ = at;
    frame.pointerPressed = true;
}

void SdlPlatform::PointerUp(Vec2 at, InputFrame& frame) {
    pointer_ = at;
    frame.pointerReleased = true;
}

void SdlPlatform::HandleKey(const SDL_KeyboardEvent& key, InputFrame& frame) const {
    const auto down = [&](Key k) { frame.keysDown[static_cast<int>(k)] = true; };
    const bool first = key.repeat == 0;
    if (key.keysym.scancode == SDL_SCANCODE_AC_BACK && first) {
        down(Key::Back);
        return;
    }
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (first) down(Key::Back);
            break;
        case SDLK_f:
            if (first && !textInput_) down(Key::F);
            break;
        case SDLK_BACKSPACE:  // held, it keeps deleting
            down(Key::Backspace);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (first) down(Key::Enter);
            break;
        default:
            break;
    }
}

void SdlPlatform::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!unfocused_) unfocusedAtMs_ = SDL_GetTicks64();
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            mouseOver_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            break;
        default:
            break;
    }
}

bool SdlPlatform::PumpEvents(InputFrame& frame) {
    frame = {};
    bool open = true;
    const Vec2 screen = ScreenSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            // Mouse events SDL makes up from touches are skipped: the finger itself counts.
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                mouseOver_ = true;
                if (!fingerDown_)
                    pointer_ = WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID) mouseOver_ = true;
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
                mouseDown_ = true;
                PointerDown(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), frame);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                PointerUp(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), frame);
                break;
            case SDL_FINGERDOWN:
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_ || mouseDown_) break;
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                PointerDown({e.tfinger.x * screen.x, e.tfinger.y * screen.y}, frame);
                break;
            case SDL_FINGERMOTION:
                if (fingerDown_ && e.tfinger.fingerId == finger_)
                    pointer_ = {e.tfinger.x * screen.x, e.tfinger.y * screen.y};
                break;
            case SDL_FINGERUP:
                if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
                fingerDown_ = false;
                PointerUp({e.tfinger.x * screen.x, e.tfinger.y * screen.y}, frame);
                break;
            case SDL_KEYDOWN:
                HandleKey(e.key, frame);
                break;
            case SDL_TEXTINPUT:
                if (textInput_) frame.typedText += e.text.text;
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                appInBackground_ = true;
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                appInBackground_ = false;
                break;
            case SDL_RENDER_DEVICE_RESET:  // every texture is gone
                draw_->Clear();
                text_->ClearLines();
                break;
            default:
                break;
        }
    }
    frame.pointerScreen = pointer_;
    frame.pointerHeld = mouseDown_ || fingerDown_;
    frame.pointerOver = mouseOver_;
    // Window managers drop focus for a moment while switching to full screen: only a loss of focus
    // that lasts counts as going away.
    constexpr Uint64 kFocusLossMs = 300;
    const bool lostFocus = unfocused_ && SDL_GetTicks64() - unfocusedAtMs_ >= kFocusLossMs;
    frame.inBackground = lostFocus || hidden_ || appInBackground_;
    return open;
}

float SdlPlatform::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return static_cast<float>(seconds);
}

void SdlPlatform::Present(const DrawList& list, const View& view) {
    text_->Sweep();
    SDL_Renderer* r = renderer_.get();
    const Color bg = view.background;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(std::clamp(bg.r, 0.f, 1.f) * 255),
                           static_cast<Uint8>(std::clamp(bg.g, 0.f, 1.f) * 255),
                           static_cast<Uint8>(std::clamp(bg.b, 0.f, 1.f) * 255), 255);
    SDL_RenderClear(r);
    if (assets_) {
        draw_->Prepare(list, *assets_, SDL_GetTicks64());
        draw_->DrawMasks(list, view, *assets_);
        for (const DrawItem& item : list.items) {
            const bool masked = item.masking == DrawItem::Masking::VisibleInsideMask;
            if (item.masking == DrawItem::Masking::Mask || (masked && !draw_->MaskedSpritesShow())) continue;
            if (masked)
                draw_->BeginMasked();
            else
                draw_->EndMasked();
            if (item.kind == DrawItem::Kind::Sprite)
                draw_->Sprite(item, view, *assets_);
            else if (item.text >= 0 && static_cast<std::size_t>(item.text) < list.texts.size())
                text_->Draw(list.texts[static_cast<std::size_t>(item.text)], item.color, view, *draw_);
        }
        draw_->EndMasked();
        draw_->Flush();
    }
    if (!capturePath_.empty()) Capture();
    SDL_RenderPresent(r);
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (const double wait = pacer_.AfterPresent(now); wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void SdlPlatform::ImagesAhead(std::span<const int> images) {
    if (assets_) draw_->Ahead(images, *assets_);
}

void SdlPlatform::Capture() {
    const std::string path = std::exchange(capturePath_, {});
    captureError_.clear();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return void(captureError_ = SDL_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!frame) return void(captureError_ = SDL_GetError());
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0)
        return void(captureError_ = SDL_GetError());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return void(captureError_ = path + ": " + std::strerror(errno));
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        captureError_ = path + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);  // closes the file
    if (!out) {
        captureError_ = SDL_GetError();
        std::fclose(file);
        return;
    }
    if (IMG_SavePNG_RW(frame.get(), out, 1) != 0) captureError_ = path + ": " + IMG_GetError();
}

void SdlPlatform::SetFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlPlatform::IsFullScreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlPlatform::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

float SdlPlatform::TextWidth(std::string_view line, float lineHeight) {
    return text_->Width(line, lineHeight).value_or(EstimatedTextWidth(line, lineHeight));
}

void SdlPlatform::AfterFrame(Mixer& mixer, float seconds) {
    if (!audio_->IsOpen()) mixer.Advance(seconds);
}

}  // namespace eng
