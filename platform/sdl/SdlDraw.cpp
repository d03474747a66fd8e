/*
 * Turns a frame's sprites into SDL draw calls and manages the textures behind them. Prepare comes
 * first in a frame: it follows the output's size, frees what is no longer wanted and uploads what
 * the frame shows, moving slots of images_ from Unasked through Asked to Uploaded; Release sends
 * them back. Sprite looks up a slot and passes quads to Quad, which copies them at once in
 * software or batches them until the texture changes or Flush runs. DrawMasks decides for the
 * frame whether BeginMasked and EndMasked redirect sprites into a layer, so it must precede them.
 * The batch belongs to the current render target, so it is flushed before the target changes.
 */
#include "platform/sdl/SdlDraw.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "platform/sdl/QuadCopy.h"
#include "platform/sdl/SoftwareMask.h"

namespace eng {

namespace {

// Adding a half rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128. Clamping
// first keeps values outside 0 to 1 from overflowing the byte.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Takes ownership of the picture: it is freed even when no texture could be made, so the caller
// must not touch it afterwards.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* picture, bool software) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);  // the texture has its own copy
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL's software renderer filters only copies it does not blend (the opaque backdrops, drawn
    // a fifth larger than they are read), and filtering is its slowest way to copy: a frame's
    // worth of milliseconds for a look that differs from the nearest texel's by next to nothing.
    SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

// Four bytes for each pixel at the picture's own size, before any shrinking to the output: 512 by
// 256 counts as 524288.
std::size_t DecodedBytes(const AssetStore& assets, int image) {
    const Vec2 size = assets.ImageSize(image);
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

// The longest side of what the renderer draws into, in pixels; 0 when unknown.
int OutputLongestSide(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return 0;
    return std::max(w, h);
}

// Keeps what is drawn only where the source's alpha is: dst *= src alpha, colour and alpha alike.
const SDL_BlendMode kMultiplyByAlpha =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// "Over" for a source whose colour is already multiplied by its alpha.
const SDL_BlendMode kPremultipliedOver =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Whether two mask sprites cover the same pixels in their views.
bool SameMask(const DrawItem& a, const DrawItem& b) {
    // Red, green and blue are left out, since the coverage masks by its alpha alone. Positions are
    // compared exactly, so a mask that moves at all is drawn again.
    return a.image == b.image && a.srcX == b.srcX && a.srcY == b.srcY && a.srcW == b.srcW && a.srcH == b.srcH &&
           std::equal(std::begin(a.corners), std::end(a.corners), std::begin(b.corners)) && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.color.a == b.color.a;
}

bool SameView(const View& a, const View& b) {
    return a.screen == b.screen && a.centre == b.centre && a.pixelsPerUnit == b.pixelsPerUnit;
}

// A renderer that cannot be queried counts as not software, which sends its quads down the batched
// path.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Clears whatever target is current and leaves the draw colour at transparent black, so a later
// clear of the screen has to set its own.
void ClearTransparent(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

}  // namespace

// World y points up and pixel y down, hence the minus. With an 800 by 600 screen centred on (0, 0)
// at 100 pixels a unit, the point (1, 1) lands at (500, 200).
SDL_FPoint WorldToPixels(Vec2 world, const View& view) {
    return {view.screen.x / 2 + (world.x - view.centre.x) * view.pixelsPerUnit,
            view.screen.y / 2 - (world.y - view.centre.y) * view.pixelsPerUnit};
}

// The clock starts at the current ticks, not 0, because Ahead may stamp pictures before the first
// Prepare; stamped 0, they could look older than kUnusedMs and be dropped by the first sweep.
SdlDraw::SdlDraw(SDL_Renderer* renderer)
    : nowMs_(SDL_GetTicks64()), software_(IsSoftware(renderer)), renderer_(renderer) {}

// The renderer is not owned, but it must still exist here, because its textures are destroyed
// through it.
SdlDraw::~SdlDraw() { Clear(); }

// Quads still batched are discarded, not drawn, since they refer to textures that go here. The
// decoder stays and can take new requests, but its results are cleared along with the slots they
// were meant for.
void SdlDraw::Clear() {
    if (decoder_) decoder_->Clear();
    DestroyLayers();
    for (Image& image : images_)
        if (image.texture) SDL_DestroyTexture(image.texture);
    images_.clear();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

// Made on first use and kept until destruction, with fitSide_ taken from the output at that
// moment. Later changes of size reach it through FollowOutputSize.
ImageDecoder& SdlDraw::Decoder() {
    if (!decoder_) {
        fitSide_ = OutputLongestSide(renderer_);
        decoder_ = std::make_unique<ImageDecoder>(kDecodeWorkers, fitSide_);
    }
    return *decoder_;
}

// Compares the output with the size pictures were last fitted to. If the longest side goes from
// 1280 to 1920, a picture 3000 wide that was uploaded at 1280 is asked for again, while one 1000
// wide was never shrunk and is left alone.
void SdlDraw::FollowOutputSize(const AssetStore& assets) {
    const int side = OutputLongestSide(renderer_);
    // On the first call this makes the decoder and sets fitSide_ to the present size, so the next
    // line finds nothing to do.
    ImageDecoder& decoder = Decoder();
    if (side <= 0 || side == fitSide_) return;
    const bool grew = side > fitSide_;
    fitSide_ = side;
    decoder.SetLongestSide(side);
    if (!grew) return;  // larger textures still do
    for (std::size_t id = 0; id < images_.size(); ++id) {
        Image& image = images_[id];
        if (image.stage == Stage::Asked) {
            // It may have been decoded at the smaller size already.
            decoder.Drop(static_cast<int>(id));
            // Back to Unasked, so that the next Ask or AskNextFrames requests it at the new size.
            image.stage = Stage::Unasked;
        } else if (image.stage == Stage::Uploaded && Undersized(image)) {
            // Drawn as it is until the larger one is ready, so growing never stalls a frame. One
            // already being read again is read for a smaller window: it is read once more.
            const int i = static_cast<int>(id);
            if (image.refit) decoder.Drop(i);
            image.refit = true;
            decoder.Request(i, assets.ImagePath(i), DecodedBytes(assets, i), false, FirstPathFor(i, assets));
        }
    }
}

// True only if the texture was shrunk and the output now has room for more. Own side 3000,
// uploaded 1280, output 1920: yes. Uploaded 1920 for the same output: no. With the output's size
// unknown, a shrunk picture counts as too small.
bool SdlDraw::Undersized(const Image& image) const {
    const int own = std::max(image.width, image.height);
    const int uploaded = std::max(image.uploadedWidth, image.uploadedHeight);
    return uploaded < own && (fitSide_ <= 0 || uploaded < fitSide_);
}

// Only asks whether the larger picture is ready and does not wait for it. It runs for pictures the
// frame draws, so one that is off screen keeps its old texture until it is drawn again or freed.
void SdlDraw::SwapRefitted(int id, const AssetStore& assets) {
    Image& image = Slot(id);
    if (!image.refit || !Decoder().Ready(id)) return;
    DecodedImage decoded = Decoder().Take(id, assets.ImagePath(id));
    image.refit = false;
    if (decoded.surface || decoded.overFirst) Install(image, decoded);  // else the smaller one stays
}

// The new texture is made before the old one is destroyed, so a failed upload leaves the slot as
// it was. The exchange empties decoded.surface because Upload frees it. No batched quad may still
// be waiting for the old texture, as the batch holds just its pointer.
bool SdlDraw::Install(Image& image, DecodedImage& decoded) {
    SDL_Texture* texture =
        decoded.surface ? Upload(renderer_, std::exchange(decoded.surface, nullptr), software_) : nullptr;
    // Having no texture is a success in one case: a frame that goes over the first one and has no
    // patches, so it looks just like it.
    if (!texture && !(decoded.overFirst && decoded.patches.empty())) return false;
    if (image.texture) SDL_DestroyTexture(image.texture);
    image.texture = texture;
    // The size of the whole frame after shrinking. For a frame kept as patches the texture has a
    // different size, which Patches queries separately.
    image.uploadedWidth = decoded.fitWidth;
    image.uploadedHeight = decoded.fitHeight;
    image.overFirst = decoded.overFirst;
    image.opaque = decoded.opaque;
    image.patches = std::move(decoded.patches);
    return true;
}

// Frames of small sets, and the first frame itself, give -1 and are kept whole.
int SdlDraw::FirstFrameUnder(int image, const AssetStore& assets) {
    const std::span<const int> set = assets.SetImages(image);
    if (set.size() < 2 || set.front() == image || !LargeFlipbook(set, assets)) return -1;
    const Vec2 own = assets.ImageSize(image), first = assets.ImageSize(set.front());
    // The sizes must match because Sprite draws the first frame with the source rectangle and
    // corners of the frame over it.
    return own.x == first.x && own.y == first.y ? set.front() : -1;
}

// `none` is static so that the reference returned outlives the call.
const std::string& SdlDraw::FirstPathFor(int image, const AssetStore& assets) {
    static const std::string none;
    const int first = FirstFrameUnder(image, assets);
    return first >= 0 ? assets.ImagePath(first) : none;
}

// Grows images_ to hold the id, which must not be negative. Growing may move the slots, so a
// reference from an earlier call must not be used after asking for another id.
SdlDraw::Image& SdlDraw::Slot(int id) {
    if (static_cast<std::size_t>(id) >= images_.size()) images_.resize(static_cast<std::size_t>(id) + 1);
    return images_[static_cast<std::size_t>(id)];
}

// An id out of range is ignored and an uploaded picture needs nothing. A picture already asked for
// goes to the decoder again only when urgent, which also renews its askedMs.
void SdlDraw::Ask(int id, const AssetStore& assets, bool urgent) {
    if (id < 0 || id >= assets.ImageCount()) return;
    Image& image = Slot(id);
    if (image.stage == Stage::Uploaded) return;
    // Asked again, now for this frame: it may still be queued behind pictures wanted ahead.
    if (image.stage == Stage::Asked && !urgent) return;
    image.stage = Stage::Asked;
    image.askedMs = nowMs_;
    Decoder().Request(id, assets.ImagePath(id), DecodedBytes(assets, id), urgent, FirstPathFor(id, assets));
    // Comes last because it may grow images_ and leave `image` dangling.
    AskNextFrames(id, assets);
}

void SdlDraw::AskNextFrames(int id, const AssetStore& assets) {
    // An animation's next frames show soon after this one.
    const std::span<const int> set = assets.SetImages(id);
    // The whole set by default, for a flip-book that is small or known to come back. A windowed
    // one asks for kFramesAhead frames after this one: from index 3 of 10 that is 4 and 5. At the
    // last frame the range is empty, as the first frame is kept for a loop.
    std::size_t first = 0, last = set.size();
    if (Windowed(id, assets)) {
        first = static_cast<std::size_t>(std::find(set.begin(), set.end(), id) - set.begin()) + 1;
        last = std::min(set.size(), first + kFramesAhead);
    }
    for (std::size_t i = first; i < last; ++i)
        if (Slot(set[i]).stage == Stage::Unasked) {
            Slot(set[i]).stage = Stage::Asked;
            Slot(set[i]).askedMs = nowMs_;
            Decoder().Request(set[i], assets.ImagePath(set[i]), DecodedBytes(assets, set[i]), false,
                              FirstPathFor(set[i], assets));
        }
}

// The flag sits on the first frame's slot and speaks for the whole set. LargeFlipbook is tested
// first, so an empty set never reaches front().
bool SdlDraw::Windowed(int image, const AssetStore& assets) {
    const std::span<const int> set = assets.SetImages(image);
    return LargeFlipbook(set, assets) && !Slot(set.front()).setRecurs;
}

// Adds up the frames at their own sizes. Frames of 256 by 128 take 131072 bytes each, so eight
// come to exactly the limit and are kept whole, while nine are over it.
bool SdlDraw::LargeFlipbook(std::span<const int> set, const AssetStore& assets) {
    if (set.size() < 2) return false;
    std::size_t bytes = 0;
    for (int frame : set) bytes += DecodedBytes(assets, frame);
    return bytes > kWholeFlipbookBytes;
}

// Lists the large flip-books in this frame by their first frame, each once, and releases those
// that were in the last frame's list but not in this one. Release keeps setRecurs, so a flip-book
// known to loop is still kept whole when it is shown again.
void SdlDraw::FreePutAwayFlipbooks(const DrawList& list, const AssetStore& assets) {
    std::swap(largeShown_, largeShownBefore_);
    largeShown_.clear();
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Sprite) continue;
        const std::span<const int> set = assets.SetImages(item.image);
        if (!set.empty() && std::find(largeShown_.begin(), largeShown_.end(), set.front()) == largeShown_.end() &&
            LargeFlipbook(set, assets))
            largeShown_.push_back(set.front());
    }
    for (int front : largeShownBefore_)
        if (std::find(largeShown_.begin(), largeShown_.end(), front) == largeShown_.end())
            for (int frame : assets.SetImages(front)) {
                Release(frame);              // frames asked ahead too
                // Needed besides Release, which returns early for an Unasked slot, and a frame
                // that was passed by is usually just that.
                Slot(frame).passed = false;  // played again, it has not come back to them
            }
}

// Run for each drawn frame of a windowed flip-book once Prepare has marked all the frame's
// pictures. With frames 0 to 9, drawing 2 frees 1 and marks it passed; when the loop draws 1
// again, setRecurs goes up on frame 0 and the set is kept from then on.
void SdlDraw::FreePassedFrames(int drawn, const AssetStore& assets) {
    if (!Windowed(drawn, assets)) return;
    const std::span<const int> set = assets.SetImages(drawn);
    if (Slot(drawn).passed) {
        Slot(set.front()).setRecurs = true;
        // Windowed is now false, so this asks for the whole set instead of the next two frames.
        AskNextFrames(drawn, assets);
        return;
    }
    AskNextFrames(drawn, assets);  // it may have been uploaded before it was passed by
    // The first frame stays: a loop comes back to it.
    for (int frame : set.subspan(1)) {
        // Frames asked ahead are still Asked, not Uploaded, so the test below spares them.
        // Comparing lastDrawnFrame spares a frame that another sprite shows now.
        Image& image = Slot(frame);
        // A frame kept as patches is small: reading it again would cost more than it holds.
        if (image.stage != Stage::Uploaded || image.lastDrawnFrame == frame_ || image.overFirst) continue;
        Release(frame);
        // Set after Release, which resets the slot and would wipe it.
        image.passed = true;
    }
}

// Reads images_ directly so that asking does not grow it. A picture that could not be read also
// counts, because its stage is Uploaded without a texture.
bool SdlDraw::Resident(int image) const {
    return image >= 0 && static_cast<std::size_t>(image) < images_.size() &&
           images_[static_cast<std::size_t>(image)].stage == Stage::Uploaded;
}

bool SdlDraw::OverFirstFrame(int image) const {
    return Resident(image) && images_[static_cast<std::size_t>(image)].overFirst;
}

SDL_Point SdlDraw::UploadedSize(int image) const {
    if (!Resident(image)) return {0, 0};
    const Image& slot = images_[static_cast<std::size_t>(image)];
    return {slot.uploadedWidth, slot.uploadedHeight};
}

void SdlDraw::Ahead(std::span<const int> images, const AssetStore& assets) {
    for (int id : images) Ask(id, assets, false);
}

// The order matters: the output's size is settled before anything is requested, and all drawn
// pictures are marked before passed frames are freed, or two sprites on different frames of one
// flip-book would free each other's.
void SdlDraw::Prepare(const DrawList& list, const AssetStore& assets, Uint64 nowMs) {
    nowMs_ = nowMs;
    FollowOutputSize(assets);
    FreeUnused(nowMs);
    // Counted up before marking, so the 0 in a fresh slot cannot match the current frame.
    ++frame_;
    firstDrawn_.clear();
    const auto drawable = [&](const DrawItem& item) {
        return item.kind == DrawItem::Kind::Sprite && item.image >= 0 && item.image < assets.ImageCount();
    };
    for (const DrawItem& item : list.items) {
        if (!drawable(item)) continue;
        MarkDrawn(item.image, nowMs);
        SwapRefitted(item.image, assets);
    }
    FreePutAwayFlipbooks(list, assets);
    for (const DrawItem& item : list.items)
        if (drawable(item)) FreePassedFrames(item.image, assets);
    // Everything missing is requested before any result is taken, which lets the workers decode
    // side by side; taking each in turn would make them run one after another. A picture shown by
    // several sprites is listed once.
    for (const DrawItem& item : list.items) {
        if (!drawable(item)) continue;
        const Image& image = Slot(item.image);
        if (image.stage == Stage::Uploaded) continue;
        if (std::find(firstDrawn_.begin(), firstDrawn_.end(), item.image) != firstDrawn_.end()) continue;
        firstDrawn_.push_back(item.image);
        Ask(item.image, assets, true);
    }
    for (int id : firstDrawn_) ImageFor(id, assets);
    // A frame kept as patches draws its flip-book's first frame under them.
    for (const DrawItem& item : list.items) {
        if (!drawable(item) || !Slot(item.image).overFirst) continue;
        const int first = FirstFrameUnder(item.image, assets);
        if (first < 0) continue;
        // The first frame may not be in the list itself. Without this mark the sweep would free it
        // while frames are still drawn over it.
        MarkDrawn(first, nowMs);
        SwapRefitted(first, assets);
        if (Slot(first).stage != Stage::Uploaded) {
            Ask(first, assets, true);
            ImageFor(first, assets);
        }
    }
}

// The time serves the sweep in FreeUnused, the frame number serves FreePassedFrames.
void SdlDraw::MarkDrawn(int id, Uint64 nowMs) {
    Image& image = Slot(id);
    image.lastDrawnMs = nowMs;
    image.lastDrawnFrame = frame_;
}

// Looks through the slots at most once a second, so an idle picture goes some 5 to 6 seconds after
// its last use while frames keep coming.
void SdlDraw::FreeUnused(Uint64 nowMs) {
    if (nowMs - lastSweepMs_ < 1000) return;
    lastSweepMs_ = nowMs;
    for (std::size_t id = 0; id < images_.size(); ++id) {
        const Image& image = images_[id];
        // Asked ahead and never drawn: what was decoded of it goes too.
        const Uint64 since = image.stage == Stage::Asked ? image.askedMs : image.lastDrawnMs;
        // Written as a sum because the times are unsigned: nowMs - since would wrap to a huge age
        // if the stamp were later than nowMs.
        const bool stale = nowMs >= since + kUnusedMs;
        if (image.stage != Stage::Unasked && stale) Release(static_cast<int>(id));
    }
}

// The decoder is told only if it may hold something: a first reading or a refit. setRecurs
// outlives the reset because it describes how the flip-book plays, not what is loaded.
void SdlDraw::Release(int id) {
    Image& image = Slot(id);
    if (image.stage == Stage::Unasked) return;
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (decoder_ && (image.stage == Stage::Asked || image.refit)) decoder_->Drop(id);
    const bool recurs = image.setRecurs;
    image = Image{};
    image.setRecurs = recurs;
}

const SdlDraw::Image& SdlDraw::ImageFor(int id, const AssetStore& assets) {
    Image& image = Slot(id);
    if (image.stage == Stage::Uploaded) return image;
    // Marked before the outcome is known, so a picture that fails is reported once and then
    // skipped, not read again on every draw. It is tried again after a Release.
    image.stage = Stage::Uploaded;
    const std::string& path = assets.ImagePath(id);
    DecodedImage decoded = Decoder().Take(id, path);
    image.width = decoded.width;
    image.height = decoded.height;
    // Tells the two failures apart: a picture that was not read is reported with the decoder's
    // error, one that was read but not uploaded with SDL's.
    const bool read = decoded.surface || decoded.overFirst;
    if (!read || !Install(image, decoded))
        std::fprintf(stderr, "cannot draw \"%s\": %s\n", path.c_str(), read ? SDL_GetError() : decoded.error.c_str());
    return image;
}

// Loads the picture on the spot if Prepare has not. Patches and their first frame are drawn as
// separate quads, the first frame beneath.
void SdlDraw::Sprite(const DrawItem& item, const View& view, const AssetStore& assets) {
    if (item.image < 0 || item.image >= assets.ImageCount()) return;
    const Image& image = ImageFor(item.image, assets);
    if (image.overFirst) {
        DrawItem under = item;
        under.image = FirstFrameUnder(item.image, assets);
        Sprite(under, view, assets);  // a first frame is always whole
        // Drawn see-through, the patches would show as squares over the first frame: it shows
        // the first frame alone until it is opaque again.
        if (item.color.a >= 1) Patches(item, view);
        return;
    }
    if (!image.texture) return;
    // Divided by the picture's own size, not the texture's, so shrinking does not matter: pixels
    // 100 to 200 of 400 are 0.25 to 0.5 in either.
    UvRect uv{item.srcX / image.width, item.srcY / image.height, (item.srcX + item.srcW) / image.width,
              (item.srcY + item.srcH) / image.height};
    if (item.flipX) std::swap(uv.u0, uv.u1);
    if (item.flipY) std::swap(uv.v0, uv.v1);
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = WorldToPixels(item.corners[i], view);
    Quad(image.texture, corners, uv, item.color, image.opaque);
}

// Places each patch within the sprite's quad, so it follows the sprite's turning, flipping and
// source rectangle. The slot must be uploaded already, as images_ is read directly. A null texture
// means that nothing differs from the first frame.
void SdlDraw::Patches(const DrawItem& item, const View& view) {
    const Image& image = images_[static_cast<std::size_t>(item.image)];
    int tw = 0, th = 0;
    if (!image.texture || item.srcW <= 0 || item.srcH <= 0 || image.uploadedWidth <= 0 || image.uploadedHeight <= 0 ||
        SDL_QueryTexture(image.texture, nullptr, nullptr, &tw, &th) != 0)
        return;
    const SDL_FPoint bl = WorldToPixels(item.corners[0], view), tr = WorldToPixels(item.corners[2], view),
                     tl = WorldToPixels(item.corners[3], view);
    // A point of the picture, in its own pixels, where the sprite shows it.
    const auto place = [&](float x, float y) {
        // Fractions across and down the source rectangle, measured from the top left corner along
        // the quad's two edges. With srcX 0 and srcW 200, x = 50 gives 0.25, or 0.75 when flipped.
        float s = (x - item.srcX) / item.srcW, t = (y - item.srcY) / item.srcH;
        if (item.flipX) s = 1 - s;
        if (item.flipY) t = 1 - t;
        return SDL_FPoint{tl.x + s * (tr.x - tl.x) + t * (bl.x - tl.x), tl.y + s * (tr.y - tl.y) + t * (bl.y - tl.y)};
    };
    // Patches are measured in the shrunk frame and sprites in the picture's own pixels; these
    // convert between them. Own width 3000 uploaded at 1500 gives 2.
    const float kx = static_cast<float>(image.width) / static_cast<float>(image.uploadedWidth);
    const float ky = static_cast<float>(image.height) / static_cast<float>(image.uploadedHeight);
    // A square and the drawn part of its border, within the frame, in the picture's own pixels,
    // cut to the source rectangle.
    const auto cut = [](int from, int length, int side, float scale, float src0, float src1) {
        const int b = kPatchDrawnBorder;
        return std::pair{std::max(static_cast<float>(std::max(from - b, 0)) * scale, src0),
                         std::min(static_cast<float>(std::min(from + length + b, side)) * scale, src1)};
    };
    for (const FramePatch& patch : image.patches) {
        const auto [x0, x1] = cut(patch.at.x, patch.at.w, image.uploadedWidth, kx, item.srcX, item.srcX + item.srcW);
        const auto [y0, y1] = cut(patch.at.y, patch.at.h, image.uploadedHeight, ky, item.srcY, item.srcY + item.srcH);
        // Nothing of this patch lies inside the source rectangle.
        if (x0 >= x1 || y0 >= y1) continue;
        const SDL_FPoint corners[4] = {place(x0, y1), place(x1, y1), place(x1, y0), place(x0, y0)};
        // Moves a point from the frame to the patch's place in the texture. With at.x 64,
        // inPatches.x 10 and kx 2, x = 128 becomes 64 in the shrunk frame and reads column 10.
        // Border pixels are read from beside the patch in the same way.
        const auto u = [&](float x) { return (static_cast<float>(patch.inPatches.x - patch.at.x) + x / kx) / tw; };
        const auto v = [&](float y) { return (static_cast<float>(patch.inPatches.y - patch.at.y) + y / ky) / th; };
        Quad(image.texture, corners, {u(x0), v(y0), u(x1), v(y1)}, item.color, true);
    }
}

// The texture must live until the next Flush, since a batched quad keeps only its pointer. Sprites
// stay in order because a change of texture, or a copy, first draws what is waiting.
void SdlDraw::Quad(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, Color colour, bool opaque) {
    const SDL_Color c{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    if (software_ && Copy(texture, corners, uv, c, opaque)) return;
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    const SDL_FPoint tex[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], c, tex[i]});
    // Two triangles sharing the diagonal from bottom left to top right; the second quad in a batch
    // gets 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

// False sends the quad back to be drawn as triangles. True means it is dealt with, which includes
// a quad with nothing left to draw after clipping.
bool SdlDraw::Copy(SDL_Texture* texture, const SDL_FPoint corners[4], UvRect uv, SDL_Color colour, bool opaque) {
    int w = 0, h = 0, outW = 0, outH = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0)
        return false;
    std::optional<QuadCopy> copy = QuadAsCopy(corners, uv, w, h);
    // SDL turns a copy through scratch pictures made for it; its triangles are cheaper for the
    // small things the game turns (dust, sparks).
    if (!copy || copy->degrees != 0) return false;
    // SDL scales a copy that crosses the output's edge into a scratch picture first.
    if (!ClipCopy(*copy, outW, outH)) return true;
    // Triangles batched earlier belong underneath, so they are drawn before the copy.
    Flush();
    // A copy takes the texture's modulation as it is when queued; triangles take their corners'.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    // Set for every copy because the texture keeps its last mode. Overwriting without blending
    // needs both an opaque picture and full alpha; at 254 it is blended.
    SDL_SetTextureBlendMode(texture, opaque && colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (copy->flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture, &copy->source, &copy->target);
    else
        SDL_RenderCopyExF(renderer_, texture, &copy->source, &copy->target, 0, nullptr, copy->flip);
    return true;
}

// Has to be called after the last sprite of a frame, or the final batch stays undrawn.
void SdlDraw::Flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// The read-back coverage goes with the textures, so DrawMasks cannot reuse pixels that were read
// at another size.
void SdlDraw::DestroyLayers() {
    for (SDL_Texture** layer : {&coverage_, &layer_, &masked_}) {
        if (*layer) SDL_DestroyTexture(*layer);
        *layer = nullptr;
    }
    coveragePixels_ = {};
    coverageMasks_.clear();
    layerWidth_ = layerHeight_ = 0;
}

// The textures are made together or not at all: a failure destroys those already made, which is
// why checking two of them and the size is enough to reuse the set.
bool SdlDraw::EnsureLayers() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (coverage_ && layer_ && w == layerWidth_ && h == layerHeight_) return true;
    DestroyLayers();
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    const auto make = [&](int access) { return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, w, h); };
    coverage_ = make(SDL_TEXTUREACCESS_TARGET);
    layer_ = make(SDL_TEXTUREACCESS_TARGET);
    // Without custom blending the layer is kept inside the masks here, and laid over as it comes out.
    if (software_) masked_ = make(SDL_TEXTUREACCESS_STREAMING);
    // Setting the blend mode is also the test for it: SDL returns an error when the renderer
    // cannot do the custom mode, and masking is then given up.
    const bool blends = software_ ? masked_ && SDL_SetTextureBlendMode(masked_, SDL_BLENDMODE_BLEND) == 0
                                  : SDL_SetTextureBlendMode(coverage_, kMultiplyByAlpha) == 0 &&
                                        SDL_SetTextureBlendMode(layer_, kPremultipliedOver) == 0;
    if (!coverage_ || !layer_ || !blends) {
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
    if (std::none_of(list.items.begin(), list.items.end(), isMask)) {
        DestroyLayers();  // masks show only during a transition: three screens' worth is let go
        return;
    }
    // Stands unless the coverage gets drawn below; BeginMasked then does nothing and sprites go
    // straight to the screen.
    maskState_ = MaskState::Unsupported;
    if (std::none_of(list.items.begin(), list.items.end(), isMasked) || !EnsureLayers()) return;
    std::vector<DrawItem> masks;
    std::copy_if(list.items.begin(), list.items.end(), std::back_inserter(masks), isMask);
    // Read back, the coverage costs a screen's worth of pixels twice over: it stands while the
    // masks do (a mask's flip-book turns every few frames).
    if (software_ && !coveragePixels_.empty() && SameView(view, coverageView_) &&
        std::equal(masks.begin(), masks.end(), coverageMasks_.begin(), coverageMasks_.end(), SameMask)) {
        maskState_ = MaskState::Ready;
        return;
    }
    // Quads batched so far belong to the previous target and must reach it before the switch.
    Flush();
    SDL_SetRenderTarget(renderer_, coverage_);
    ClearTransparent(renderer_);
    for (const DrawItem& item : masks) Sprite(item, view, assets);
    Flush();
    bool ready = true;
    if (software_) {
        coveragePixels_.resize(static_cast<std::size_t>(layerWidth_) * static_cast<std::size_t>(layerHeight_));
        ready = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, coveragePixels_.data(),
                                     layerWidth_ * 4) == 0;
        // An empty buffer fails the reuse test above, so the next frame draws and reads the
        // coverage again.
        if (!ready) coveragePixels_.clear();
        coverageMasks_ = std::move(masks);
        coverageView_ = view;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    if (ready) maskState_ = MaskState::Ready;
}

// Sprites from here to EndMasked go into the layer. A second call within a run is ignored, so it
// does not clear what the run has drawn.
void SdlDraw::BeginMasked() {
    if (maskState_ != MaskState::Ready || inMaskedRun_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, layer_);
    // Blending onto transparent black leaves colours multiplied by their alpha, which is what
    // kPremultipliedOver expects of the layer.
    ClearTransparent(renderer_);
    inMaskedRun_ = true;
}

void SdlDraw::EndMasked() {
    if (!inMaskedRun_) return;
    inMaskedRun_ = false;
    Flush();
    if (software_) return LayMaskedOver();
    // The layer is still the target, so this multiplies it by the coverage. A pixel with colour
    // and alpha 0.8 under coverage 0.5 becomes 0.4, and the copy below adds it to 0.6 of the
    // screen.
    SDL_RenderCopy(renderer_, coverage_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

// Expects the layer to be the current target, since the pixels are read from there. If locking or
// reading fails, the run is not shown, but the target still returns to the screen.
void SdlDraw::LayMaskedOver() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(masked_, nullptr, &pixels, &pitch) != 0) return void(SDL_SetRenderTarget(renderer_, nullptr));
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    if (read) {
        // The pitch is in bytes and may include padding: 512 for a width of 100 means rows 128
        // pixels apart. The coverage was read without padding, so its rows are `width` apart.
        const auto width = static_cast<std::size_t>(layerWidth_), stride = static_cast<std::size_t>(pitch / 4);
        for (std::size_t y = 0; y < static_cast<std::size_t>(layerHeight_); ++y)
            KeepInsideMask({static_cast<Uint32*>(pixels) + y * stride, width},
                           {coveragePixels_.data() + y * width, width});
    }
    // The changed pixels reach the texture on unlocking, so this comes before the copy.
    SDL_UnlockTexture(masked_);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (read) SDL_RenderCopy(renderer_, masked_, nullptr, nullptr);
}

}  // namespace eng
