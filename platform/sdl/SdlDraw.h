#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Platform.h"

namespace eng {

class AssetStore;

// Where a world point lands in renderer output pixels (y down) in this frame's view.
SDL_FPoint WorldToPixels(Vec2 world, const View& view);

// Texture coordinates of a quad's top-left and bottom-right corners, 0 to 1.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Images as textures, loaded when first drawn, and textured quads batched while the texture stays
// the same.
class SdlDraw {
public:
    explicit SdlDraw(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlDraw();
    SdlDraw(const SdlDraw&) = delete;
    SdlDraw& operator=(const SdlDraw&) = delete;

    void Sprite(const DrawItem& item, const View& view, const AssetStore& assets);
    // Corners in pixels: bottom-left, bottom-right, top-right, top-left.
    void Quad(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, Color colour);
    void Flush();
    // Drops every texture (another asset store, or a lost render device).
    void Clear();

    // Masks: the frame's mask sprites are drawn once into a coverage texture; each run of sprites
    // visible inside a mask is drawn into a layer that is multiplied by that coverage and then laid
    // over the screen. A renderer without target textures or custom blending (the software one)
    // draws those sprites unmasked.
    void DrawMasks(const DrawList& list, const View& view, const AssetStore& assets);
    // Whether sprites visible inside a mask show at all: not in a frame without a mask.
    bool MaskedSpritesShow() const { return maskState_ != MaskState::NoMask; }
    void BeginMasked();
    void EndMasked();

private:
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool tried = false;
    };
    const Image& ImageFor(int id, const AssetStore& assets);
    int longestSide_ = -1;  // pictures are shrunk to fit it; -1 until asked
    bool EnsureLayers();
    void DestroyLayers();

    enum class MaskState { NoMask, Ready, Unsupported };
    MaskState maskState_ = MaskState::NoMask;
    bool inMaskedRun_ = false;
    SDL_Texture* coverage_ = nullptr;  // the masks' alpha
    SDL_Texture* layer_ = nullptr;     // a run of masked sprites, premultiplied
    int layerWidth_ = 0, layerHeight_ = 0;

    SDL_Renderer* renderer_;
    std::vector<Image> images_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
