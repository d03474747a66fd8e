#pragma once
#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/Platform.h"
#include "platform/sdl/ImageDecoder.h"

namespace eng {

class AssetStore;

// Where a world point lands in renderer output pixels (y down) in this frame's view.
SDL_FPoint WorldToPixels(Vec2 world, const View& view);

// Texture coordinates of a quad's top-left and bottom-right corners, 0 to 1.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Images as textures, decoded on worker threads ahead of their first draw where they can be
// foreseen (a starting scene's pictures, an animation's next frames), and textured quads batched
// while the texture stays the same.
class SdlDraw {
public:
    explicit SdlDraw(SDL_Renderer* renderer);
    ~SdlDraw();
    SdlDraw(const SdlDraw&) = delete;
    SdlDraw& operator=(const SdlDraw&) = delete;

    // Starts decoding pictures that may be drawn soon.
    void Ahead(std::span<const int> images, const AssetStore& assets);
    // Before a frame is drawn: every picture it shows for the first time is decoded side by side
    // and uploaded, so the frame shows all of them. Textures that no frame has drawn for a while
    // are freed (a software renderer keeps them all in the process's memory), and so are pictures
    // asked for ahead that no frame drew; they are read again if they come back. `nowMs` is the
    // frame's clock.
    //
    // Pictures larger than the renderer's output are shrunk to its longest side. When the output
    // grows (a larger window, full screen), those shrunk are read again at the new size on the
    // workers and drawn as they were until then.
    void Prepare(const DrawList& list, const AssetStore& assets, Uint64 nowMs);
    static constexpr Uint64 kUnusedMs = 5000;
    // A flip-book whose frames together are larger than this keeps only its first frame, the
    // frames one frame draws and the next few: frames it has moved past are freed at once, until
    // one of them is drawn again (it loops or turns), and from then on it keeps them all. Once a
    // frame draws none of its frames (its player moved to another or is gone), all are freed.
    // A megabyte: the game's one-shot word and box animations (1.3 to 3 MB) play through once
    // holding a few frames rather than all of them.
    static constexpr std::size_t kWholeFlipbookBytes = 1u << 20;
    static constexpr int kFramesAhead = 2;
    // Whether the picture is uploaded now.
    bool Resident(int image) const;
    // Its texture's size in pixels; 0 by 0 when it is not uploaded.
    SDL_Point UploadedSize(int image) const;
    // Whether the picture, a flip-book frame, is drawn as the flip-book's first frame with the
    // parts where it differs over it (FramePatches.h): frames of a flip-book too large to keep whole
    // are decoded so on the workers where that saves memory (a picture decoded on the frame that
    // draws it first stays whole).
    bool OverFirstFrame(int image) const;
    // Pictures decoded ahead and not uploaded yet, in bytes.
    std::size_t HeldAheadBytes() { return decoder_ ? decoder_->HeldBytes() : 0; }
    void Sprite(const DrawItem& item, const View& view, const AssetStore& assets);
    // Corners in pixels: bottom-left, bottom-right, top-right, top-left. An opaque texture drawn
    // opaque may be copied without blending.
    void Quad(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, Color colour, bool opaque = false);
    void Flush();
    // Drops every texture (another asset store, or a lost render device).
    void Clear();

    // Masks: the frame's mask sprites are drawn once into a coverage texture; each run of sprites
    // visible inside a mask is drawn into a layer that is multiplied by that coverage and then laid
    // over the screen. The software renderer, which has no custom blending, keeps the layer inside
    // the coverage itself; a renderer without target textures draws those sprites unmasked.
    void DrawMasks(const DrawList& list, const View& view, const AssetStore& assets);
    // Whether sprites visible inside a mask show at all: not in a frame without a mask.
    bool MaskedSpritesShow() const { return maskState_ != MaskState::NoMask; }
    void BeginMasked();
    void EndMasked();

private:
    enum class Stage : std::uint8_t { Unasked, Asked, Uploaded };
    struct Image {
        SDL_Texture* texture = nullptr;  // null once uploaded if it could not be read
        int width = 0, height = 0;       // its own size
        int uploadedWidth = 0, uploadedHeight = 0;
        Stage stage = Stage::Unasked;
        Uint64 askedMs = 0;
        Uint64 lastDrawnMs = 0;
        Uint64 lastDrawnFrame = 0;
        bool refit = false;      // being read again larger, for a grown output
        bool passed = false;     // freed when its flip-book moved past it
        bool setRecurs = false;  // on a flip-book's first frame: a passed frame came back
        bool overFirst = false;  // `texture` holds `patches` only (or is null, for none)
        bool opaque = false;
        std::vector<FramePatch> patches;
    };
#ifdef __EMSCRIPTEN__
    static constexpr int kDecodeWorkers = 0;  // no threads in the browser: pictures decode when drawn
#else
    static constexpr int kDecodeWorkers = 2;
#endif
    ImageDecoder& Decoder();  // made once the display's size can be asked
    Image& Slot(int id);
    void Ask(int id, const AssetStore& assets, bool urgent);
    void AskNextFrames(int id, const AssetStore& assets);
    const Image& ImageFor(int id, const AssetStore& assets);
    // Puts a decoded picture in its slot: false when it could not be uploaded.
    bool Install(Image& image, DecodedImage& decoded);
    // The first frame of the flip-book a frame may be drawn over, or -1.
    static int FirstFrameUnder(int image, const AssetStore& assets);
    static const std::string& FirstPathFor(int image, const AssetStore& assets);
    // A frame's patches over its first frame, where the sprite is drawn.
    void Patches(const DrawItem& item, const View& view);
    void MarkDrawn(int id, Uint64 nowMs);
    void FreeUnused(Uint64 nowMs);
    // Frees its texture, or drops its decoding.
    void Release(int id);
    void FollowOutputSize(const AssetStore& assets);
    bool Undersized(const Image& image) const;
    void SwapRefitted(int id, const AssetStore& assets);
    int fitSide_ = 0;  // the output's longest side pictures are shrunk to
    Uint64 nowMs_ = 0;
    // Whether `image` belongs to a flip-book too large to keep whole, that has not come back.
    bool Windowed(int image, const AssetStore& assets);
    void FreePassedFrames(int drawn, const AssetStore& assets);
    static bool LargeFlipbook(std::span<const int> set, const AssetStore& assets);
    void FreePutAwayFlipbooks(const DrawList& list, const AssetStore& assets);
    std::vector<int> largeShown_, largeShownBefore_;  // by their first frames, this frame and the last
    Uint64 frame_ = 0;
    Uint64 lastSweepMs_ = 0;
    bool EnsureLayers();
    void DestroyLayers();
    // The software renderer's end of a masked run: the layer kept inside the masks and laid over.
    void LayMaskedOver();
    // Draws the quad as one texture copy where it is a rectangle: false when it is not.
    bool Copy(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, SDL_Color colour, bool opaque);

    enum class MaskState { NoMask, Ready, Unsupported };
    MaskState maskState_ = MaskState::NoMask;
    bool inMaskedRun_ = false;
    SDL_Texture* coverage_ = nullptr;      // the masks' alpha
    SDL_Texture* layer_ = nullptr;         // a run of masked sprites, premultiplied
    SDL_Texture* masked_ = nullptr;        // software: the layer kept inside the masks, straight
    std::vector<Uint32> coveragePixels_;   // software: the coverage as read back
    std::vector<DrawItem> coverageMasks_;  // software: the masks it was drawn from, in this view
    View coverageView_{};
    int layerWidth_ = 0, layerHeight_ = 0;

    // SDL's software renderer: quads are drawn as copies, and masks without custom blending.
    bool software_;
    SDL_Renderer* renderer_;
    std::vector<Image> images_;
    std::vector<int> firstDrawn_;            // this frame's pictures not uploaded before it
    std::unique_ptr<ImageDecoder> decoder_;  // last: its workers stop before the rest goes
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
