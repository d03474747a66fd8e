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

SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& path, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    BleedIntoTransparent(rgba);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    w = rgba->w;
    h = rgba->h;
    SDL_FreeSurface(rgba);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

SDL_FPoint WorldToPixels(Vec2 world, const View& view) {
    return {view.screen.x / 2 + (world.x - view.centre.x) * view.pixelsPerUnit,
            view.screen.y / 2 - (world.y - view.centre.y) * view.pixelsPerUnit};
}

SdlDraw::~SdlDraw() { Clear(); }

void SdlDraw::Clear() {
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
        image.texture = LoadTexture(renderer_, path, image.width, image.height);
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

}  // namespace eng
