#include "platform/sdl/SdlDraw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/assets/AssetStore.h"

namespace eng {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Fully transparent pixels take the colour of an opaque neighbour, so linear filtering at a
// sprite's edge blends towards its own colour instead of a dark fringe.
void BleedIntoTransparent(SDL_Surface* s) {
    const int w = s->w, h = s->h;
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    const Uint32 amask = s->format->Amask;
    std::vector<Uint32> src(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&src[static_cast<std::size_t>(y) * w], px + y * stride, w * 4u);
    const auto at = [&](int x, int y) { return src[static_cast<std::size_t>(y) * w + x]; };
    const auto opaqueNeighbour = [&](int x, int y, Uint32& found) {
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
            for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx)
                if (at(nx, ny) & amask) {
                    found = at(nx, ny);
                    return true;
                }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 n;
            if (!(at(x, y) & amask) && opaqueNeighbour(x, y, n)) px[y * stride + x] = n & ~amask;
        }
}

// A picture larger than the display is shrunk to fit it before upload: it can never be drawn
// bigger, and a full-size background costs several megabytes per frame of its animation.
SDL_Surface* FitWithin(SDL_Surface* rgba, int longestSide) {
    const int longest = std::max(rgba->w, rgba->h);
    if (longestSide <= 0 || longest <= longestSide) return rgba;
    const double f = static_cast<double>(longestSide) / longest;
    SDL_Surface* small =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(rgba->w * f + 0.5)),
                                       std::max(1, static_cast<int>(rgba->h * f + 0.5)), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!small) return rgba;
    if (SDL_SoftStretchLinear(rgba, nullptr, small, nullptr) != 0) {
        SDL_FreeSurface(small);
        return rgba;
    }
    SDL_FreeSurface(rgba);
    return small;
}

// `w` and `h` are the picture's own size, which source rectangles are measured in.
SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& path, int longestSide, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    BleedIntoTransparent(rgba);
    w = rgba->w;
    h = rgba->h;
    rgba = FitWithin(rgba, longestSide);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    SDL_FreeSurface(rgba);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The longest side of the display the window is on, in pixels; 0 when unknown.
int DisplayLongestSide(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return std::max(mode.w, mode.h);
}

// Keeps what is drawn only where the source's alpha is: dst *= src alpha, colour and alpha alike.
const SDL_BlendMode kMultiplyByAlpha =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// "Over" for a source whose colour is already multiplied by its alpha.
const SDL_BlendMode kPremultipliedOver =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

void ClearTransparent(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

}  // namespace

SDL_FPoint WorldToPixels(Vec2 world, const View& view) {
    return {view.screen.x / 2 + (world.x - view.centre.x) * view.pixelsPerUnit,
            view.screen.y / 2 - (world.y - view.centre.y) * view.pixelsPerUnit};
}

SdlDraw::~SdlDraw() { Clear(); }

void SdlDraw::Clear() {
    DestroyLayers();
    for (Image& image : images_)
        if (image.texture) SDL_DestroyTexture(image.texture);
    images_.clear();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

const SdlDraw::Image& SdlDraw::ImageFor(int id, const AssetStore& assets) {
    if (static_cast<std::size_t>(id) >= images_.size()) images_.resize(static_cast<std::size_t>(id) + 1);
    Image& image = images_[static_cast<std::size_t>(id)];
    if (!image.tried) {
        image.tried = true;
        const std::string& path = assets.ImagePath(id);
        if (longestSide_ < 0) longestSide_ = DisplayLongestSide(renderer_);
        image.texture = LoadTexture(renderer_, path, longestSide_, image.width, image.height);
        if (!image.texture) std::fprintf(stderr, "cannot draw \"%s\": %s\n", path.c_str(), SDL_GetError());
    }
    return image;
}

void SdlDraw::Sprite(const DrawItem& item, const View& view, const AssetStore& assets) {
    if (item.image < 0 || item.image >= assets.ImageCount()) return;
    const Image& image = ImageFor(item.image, assets);
    if (!image.texture) return;
    UvRect uv{item.srcX / image.width, item.srcY / image.height, (item.srcX + item.srcW) / image.width,
              (item.srcY + item.srcH) / image.height};
    if (item.flipX) std::swap(uv.u0, uv.u1);
    if (item.flipY) std::swap(uv.v0, uv.v1);
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = WorldToPixels(item.corners[i], view);
    Quad(image.texture, corners, uv, item.color);
}

void SdlDraw::Quad(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, Color colour) {
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    const SDL_Color c{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    const SDL_FPoint tex[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], c, tex[i]});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void SdlDraw::Flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlDraw::DestroyLayers() {
    if (coverage_) SDL_DestroyTexture(coverage_);
    if (layer_) SDL_DestroyTexture(layer_);
    coverage_ = layer_ = nullptr;
    layerWidth_ = layerHeight_ = 0;
}

bool SdlDraw::EnsureLayers() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (coverage_ && layer_ && w == layerWidth_ && h == layerHeight_) return true;
    DestroyLayers();
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    const auto make = [&] {
        return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    };
    coverage_ = make();
    layer_ = make();
    if (!coverage_ || !layer_ || SDL_SetTextureBlendMode(coverage_, kMultiplyByAlpha) != 0 ||
        SDL_SetTextureBlendMode(layer_, kPremultipliedOver) != 0) {
        DestroyLayers();
        return false;
    }
    layerWidth_ = w;
    layerHeight_ = h;
    return true;
}

void SdlDraw::DrawMasks(const DrawList& list, const View& view, const AssetStore& assets) {
    const auto isMask = [](const DrawItem& item) { return item.masking == DrawItem::Masking::Mask; };
    const auto isMasked = [](const DrawItem& item) { return item.masking == DrawItem::Masking::VisibleInsideMask; };
    maskState_ = MaskState::NoMask;
    if (std::none_of(list.items.begin(), list.items.end(), isMask)) return;
    maskState_ = MaskState::Unsupported;
    if (std::none_of(list.items.begin(), list.items.end(), isMasked) || !EnsureLayers()) return;
    Flush();
    SDL_SetRenderTarget(renderer_, coverage_);
    ClearTransparent(renderer_);
    for (const DrawItem& item : list.items)
        if (isMask(item)) Sprite(item, view, assets);
    Flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    maskState_ = MaskState::Ready;
}

void SdlDraw::BeginMasked() {
    if (maskState_ != MaskState::Ready || inMaskedRun_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, layer_);
    ClearTransparent(renderer_);
    inMaskedRun_ = true;
}

void SdlDraw::EndMasked() {
    if (!inMaskedRun_) return;
    Flush();
    SDL_RenderCopy(renderer_, coverage_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    inMaskedRun_ = false;
}

}  // namespace eng
