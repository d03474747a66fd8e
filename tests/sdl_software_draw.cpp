// Needs the test binary linked with cratelune_sdl; without SDL headers there is nothing to test.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "platform/sdl/QuadCopy.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SoftwareMask.h"
#include "support/RenderedColours.h"
#include "support/SdlHandles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Corners bottom-left, bottom-right, top-right, top-left of a w by h quad centred at (cx, cy),
// turned clockwise on screen (y down) by `degrees`.
std::array<SDL_FPoint, 4> Corners(float cx, float cy, float w, float h, float degrees = 0) {
    // With y pointing down, this form of the rotation turns clockwise on screen. At 90 degrees the
    // bottom-right corner of a 20 by 10 quad, at offset (10, 5), moves to (-5, 10), now at the
    // bottom left.
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const auto at = [&](float x, float y) { return SDL_FPoint{cx + x * c - y * s, cy + x * s + y * c}; };
    return {at(-w / 2, h / 2), at(w / 2, h / 2), at(w / 2, -h / 2), at(-w / 2, -h / 2)};
}

TEST(QuadAsCopy, RectanglesBecomeCopiesAndOtherQuadsDoNot) {
    // Swaps left and right within the bottom pair and the top pair, which mirrors the quad while
    // its outline stays the same.
    const auto mirrored = [](std::array<SDL_FPoint, 4> q) { return std::array{q[1], q[0], q[3], q[2]}; };
    // The top edge is shifted by 4 against the bottom one, so the sides are not square to it and
    // no turned rectangle matches.
    const std::array<SDL_FPoint, 4> sheared{{{0, 10}, {10, 10}, {14, 0}, {4, 0}}};
    // Top and bottom edges coincide, which leaves a height of zero and nothing to copy.
    const std::array<SDL_FPoint, 4> collapsed{{{0, 10}, {10, 10}, {10, 10}, {0, 10}}};
    // An empty `copy` means that QuadAsCopy must refuse the quad. Sources are in texels of a 64 by
    // 64 texture: u from 0.25 to 0.75 gives 16 to 48. Edges are rounded, not sizes: a quad 20.4
    // wide centred at 50.3 runs from 40.1 to 60.5, hence 40 to 61 and a width of 21. For a turned
    // quad the target is the upright rectangle, and the angle is kept apart.
    const struct Case {
        const char* what;
        std::array<SDL_FPoint, 4> corners;
        UvRect uv;
        std::optional<QuadCopy> copy;
    } cases[] = {
        {"upright, the source from the texture's corners",
         Corners(50, 40, 20, 10),
         {0.25f, 0, 0.75f, 0.5f},
         QuadCopy{{16, 0, 32, 32}, {40, 35, 20, 10}, 0, SDL_FLIP_NONE}},
        {"edges rounded to whole pixels",
         Corners(50.3f, 40.6f, 20.4f, 9.8f),
         {},
         QuadCopy{{0, 0, 64, 64}, {40, 36, 21, 10}, 0, SDL_FLIP_NONE}},
        {"mirrored by its corners",
         mirrored(Corners(50, 40, 20, 10)),
         {},
         QuadCopy{{0, 0, 64, 64}, {40, 35, 20, 10}, 0, SDL_FLIP_HORIZONTAL}},
        {"mirrored by its texture",
         Corners(50, 40, 20, 10),
         {1, 1, 0, 0},
         QuadCopy{{0, 0, 64, 64},
                  {40, 35, 20, 10},
                  0,
                  static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)}},
        {"mirrored twice over",
         mirrored(Corners(50, 40, 20, 10)),
         {1, 0, 0, 1},
         QuadCopy{{0, 0, 64, 64}, {40, 35, 20, 10}, 0, SDL_FLIP_NONE}},
        {"turned a quarter clockwise",
         Corners(50, 40, 20, 10, 90),
         {},
         QuadCopy{{0, 0, 64, 64}, {40, 35, 20, 10}, 90, SDL_FLIP_NONE}},
        {"sheared", sheared, {}, std::nullopt},
        {"collapsed", collapsed, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QuadCopy> copy = QuadAsCopy(c.corners.data(), c.uv, 64, 64);
        // Must stop the test on a mismatch, because the checks below read both optionals.
        ASSERT_EQ(copy.has_value(), c.copy.has_value()) << c.what;
        if (!copy) continue;
        EXPECT_TRUE(SDL_RectEquals(&copy->source, &c.copy->source)) << c.what;
        // Targets have whole-pixel edges and are compared exactly; the angle comes out of
        // trigonometry and gets a tolerance.
        EXPECT_TRUE(SDL_FRectEquals(&copy->target, &c.copy->target))
            << c.what << ": " << copy->target.x << "," << copy->target.y << " " << copy->target.w << "x"
            << copy->target.h;
        EXPECT_NEAR(copy->degrees, c.copy->degrees, 1e-3) << c.what;
        EXPECT_EQ(copy->flip, c.copy->flip) << c.what;
    }
}

// Sprites side by side at fractional places meet without a gap or an overlap.
TEST(QuadAsCopy, NeighboursShareTheirEdge) {
    // Tries eight offsets, from 0 to 0.875. At 0 the left sprite spans 6.35 to 13.65 and the right
    // one 13.65 to 20.95; both must round the shared edge to 14, which works because edges are
    // rounded rather than widths.
    for (float x = 0; x < 1; x += 0.125f) {
        const auto left = QuadAsCopy(Corners(10 + x, 5, 7.3f, 4).data(), {}, 8, 8);
        const auto right = QuadAsCopy(Corners(10 + x + 7.3f, 5, 7.3f, 4).data(), {}, 8, 8);
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->target.x + left->target.w, right->target.x) << x;
    }
}

// A copy across the output's edge keeps only what is inside, and the part of its source shown there.
TEST(ClipCopy, CutsTheTargetAndItsSourceAtTheOutputsEdges) {
    const auto copy = [](SDL_FRect target, SDL_Rect source, int flip = SDL_FLIP_NONE) {
        return QuadCopy{source, target, 0, static_cast<SDL_RendererFlip>(flip)};
    };
    // An empty `out` means that ClipCopy returns false because nothing is left to draw. Over the
    // left edge, 20 pixels show 40 texels, so cutting 10 pixels drops 20 texels and the source
    // starts at 20. Mirrored, the left of the screen shows the right of the source, so the cut
    // comes off the other end and the source still starts at 0. Over the bottom, 4 of 8 rows
    // remain and with them 8 of 16 texel rows.
    const struct Case {
        const char* what;
        QuadCopy in;
        std::optional<QuadCopy> out;
    } cases[] = {
        {"inside", copy({2, 3, 10, 10}, {0, 0, 20, 20}), copy({2, 3, 10, 10}, {0, 0, 20, 20})},
        {"over the left edge", copy({-10, 0, 20, 10}, {0, 0, 40, 20}), copy({0, 0, 10, 10}, {20, 0, 20, 20})},
        {"over the left edge, mirrored", copy({-10, 0, 20, 10}, {0, 0, 40, 20}, SDL_FLIP_HORIZONTAL),
         copy({0, 0, 10, 10}, {0, 0, 20, 20}, SDL_FLIP_HORIZONTAL)},
        {"over the bottom, from a sheet", copy({0, 28, 8, 8}, {16, 16, 16, 16}), copy({0, 28, 8, 4}, {16, 16, 16, 8})},
        {"over every edge", copy({-8, -8, 48, 48}, {0, 0, 48, 48}), copy({0, 0, 32, 32}, {8, 8, 32, 32})},
        {"outside", copy({40, 0, 10, 10}, {0, 0, 10, 10}), std::nullopt},
    };
    for (const Case& c : cases) {
        // ClipCopy changes its argument in place, so it works on a copy and the table keeps its
        // input.
        QuadCopy clipped = c.in;
        ASSERT_EQ(ClipCopy(clipped, 32, 32), c.out.has_value()) << c.what;
        if (!c.out) continue;
        EXPECT_TRUE(SDL_FRectEquals(&clipped.target, &c.out->target)) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&clipped.source, &c.out->source))
            << c.what << ": " << clipped.source.x << "," << clipped.source.y << " " << clipped.source.w << "x"
            << clipped.source.h;
    }
}

// Packs a pixel as 0xAARRGGBB, the layout of SDL_PIXELFORMAT_ARGB8888; each part must be within 0
// to 255, or it spills into its neighbour.
Uint32 Argb(Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return a << 24 | r << 16 | g << 8 | b; }

// The layer comes in with its colour already multiplied by its alpha and leaves with straight
// colour. At alpha 128, a red of 100 becomes 100 * 255 / 128, about 199. Coverage scales the alpha
// alone: 255 under a coverage of 128 gives 128 with the colour unchanged. Only the coverage's
// alpha counts, hence the stray 9s in the outside case, and a pixel with alpha 0 must come out as
// 0 although there is nothing to divide by.
TEST(KeepInsideMask, KeepsTheLayerWhereTheCoverageIsInStraightAlpha) {
    const struct {
        const char* what;
        Uint32 layer, coverage, kept;
    } cases[] = {
        {"opaque, inside", Argb(255, 200, 100, 50), Argb(255, 0, 0, 0), Argb(255, 200, 100, 50)},
        {"opaque, outside", Argb(255, 200, 100, 50), Argb(0, 9, 9, 9), 0},
        {"opaque, at the edge", Argb(255, 200, 100, 50), Argb(128, 0, 0, 0), Argb(128, 200, 100, 50)},
        {"half see-through, inside: its own colour again", Argb(128, 100, 50, 25), Argb(255, 0, 0, 0),
         Argb(128, 199, 100, 50)},
        {"nothing drawn", 0, Argb(255, 0, 0, 0), 0},
    };
    for (const auto& c : cases) {
        // The layer is rewritten in place while the coverage is only read, and one pixel of each
        // is enough for a case.
        std::array<Uint32, 1> layer{c.layer};
        const std::array<Uint32, 1> coverage{c.coverage};
        KeepInsideMask(layer, coverage);
        EXPECT_EQ(layer[0], c.kept) << c.what;
    }
}

TEST(RendererChoice, SoftwareWhereOpenGlCouldOnlyRasterizeOnTheCpu) {
    // Auto is the preference that goes by these facts: X11 without direct rendering, or with
    // software GL forced, means software, and a display with none of the facts set stays on the
    // GPU. Asking for Gpu or Software outright overrides what the display says.
    const DisplayFacts xvfb{true, false, false}, gpu{true, true, false}, forced{true, true, true}, other{};
    const struct {
        RendererPreference preference;
        DisplayFacts display;
        bool software;
    } cases[] = {
        {RendererPreference::Auto, xvfb, true},      {RendererPreference::Auto, gpu, false},
        {RendererPreference::Auto, forced, true},    {RendererPreference::Auto, other, false},
        {RendererPreference::Gpu, xvfb, false},      {RendererPreference::Software, gpu, true},
        {RendererPreference::Software, other, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawsInSoftware(c.preference, c.display), c.software)
            << static_cast<int>(c.preference) << " " << c.display.x11 << c.display.directRendering
            << c.display.softwareGlForced;
}

constexpr int kSide = 32;
// Expected colours as red, green and blue: the cleared background, the untinted sprite and the
// sprite tinted red.
constexpr std::array<int, 3> kBlack{0, 0, 0}, kWhite{255, 255, 255}, kTinted{255, 0, 0};

// A white square and a round-less mask picture, drawn by SDL's software renderer over a 32 by 32
// target at one pixel a world unit.
class SoftwareDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("cratelune-software-draw-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sprites");
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (root_ / "Sprites" / "White.png").c_str()), 0) << IMG_GetError();
        // The picture has to be on disk before the sprite is looked up; the store finds it by its
        // path under the root, without the extension.
        assets_ = std::make_unique<AssetStore>(root_.string());
        white_ = assets_->GetSprite("Sprites/White")->image;
        draw_ = std::make_unique<SdlDraw>(renderer_.get());
    }
    void TearDown() override {
        // The drawing object goes first, while the renderer it was built on still exists.
        draw_.reset();
        fs::remove_all(root_);
    }

    // A sprite of the white picture over the world rectangle from (x0, y0) to (x1, y1).
    DrawItem White(float x0, float y0, float x1, float y1, Color colour = Color::White(),
                   DrawItem::Masking masking = DrawItem::Masking::None) const {
        DrawItem item;
        item.image = white_;
        // The whole 8 by 8 picture is the source, so the corners alone decide how large it
        // appears.
        item.srcW = item.srcH = 8;
        item.color = colour;
        item.masking = masking;
        // Corners run bottom-left, bottom-right, top-right, top-left with y pointing up, the
        // opposite of the screen. The view is centred on the origin, so the world square from
        // (-16, 0) to (0, 16) fills the upper left quarter of the target, around pixel (8, 8).
        item.corners[0] = {x0, y0};
        item.corners[1] = {x1, y0};
        item.corners[2] = {x1, y1};
        item.corners[3] = {x0, y1};
        return item;
    }

    // Draws the list as a frame does and reads back the colours at a few pixels.
    std::vector<std::array<int, 3>> Show(const DrawList& list, const std::vector<SDL_Point>& at) {
        const View view{{kSide, kSide}, {0, 0, 0}, 1, Color::White()};
        draw_->Prepare(list, *assets_, 1000);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        // Masks are drawn ahead of the sprites, because the masked ones need the coverage to be
        // ready whatever their place in the list.
        draw_->DrawMasks(list, view, *assets_);
        for (const DrawItem& item : list.items) {
            // Mask items have been dealt with by DrawMasks; drawn here as well, they would show up
            // as ordinary sprites.
            if (item.masking == DrawItem::Masking::Mask) continue;
            // Begin or End is called for each sprite, not just when the masking changes, so both
            // must put up with being called again in the same state.
            if (item.masking == DrawItem::Masking::VisibleInsideMask)
                draw_->BeginMasked();
            else
                draw_->EndMasked();
            draw_->Sprite(item, view, *assets_);
        }
        // Closes a masked run that lasts to the end of the list, which no later sprite would have
        // ended.
        draw_->EndMasked();
        // Has to come before the read-back, so that drawing still held back reaches the target
        // first.
        draw_->Flush();
        return RenderedColours(renderer_.get(), kSide, kSide, at);
    }

    fs::path root_;
    // Declared before the renderer that draws into it, and so destroyed after it.
    SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get()), SDL_DestroyRenderer};
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<SdlDraw> draw_;
    // The store's number for the white picture, set in SetUp; White() puts it in each item it
    // makes.
    int white_ = -1;
};

// A tint is the sprite's own: the next sprites of the same picture, copied or turned (drawn as
// triangles), show untinted.
TEST_F(SoftwareDrawing, ATintStaysWithItsSprite) {
    DrawList list;
    list.items.push_back(White(-16, 0, 0, 16, Color{1, 0, 0, 1}));
    list.items.push_back(White(0, 0, 16, 16));
    DrawItem turned = White(-12, -12, -4, -4);
    const Vec2 centre{-8, -8};
    // Turns the square by 45 degrees about its centre, 0.7071 being both the sine and the cosine.
    // The corner at offset (4, 4) goes to about (0, 5.66), which makes a diamond around pixel (8,
    // 24). No sprite covers the lower right quarter, so that probe stays black.
    for (Vec2& corner : turned.corners) {
        const Vec2 d{corner.x - centre.x, corner.y - centre.y};
        corner = {centre.x + (d.x - d.y) * 0.7071f, centre.y + (d.x + d.y) * 0.7071f};
    }
    list.items.push_back(turned);
    EXPECT_EQ(Show(list, {{8, 8}, {24, 8}, {8, 24}, {24, 24}}), (std::vector{kTinted, kWhite, kWhite, kBlack}));
}

// An opaque picture is copied without blending, but not while it is drawn see-through.
TEST_F(SoftwareDrawing, AnOpaquePictureDrawnSeeThroughIsBlended) {
    DrawList list;
    list.items.push_back(White(-16, -16, 0, 16, Color{1, 1, 1, 0.5f}));
    list.items.push_back(White(0, -16, 16, 16));
    const std::vector<std::array<int, 3>> shown = Show(list, {{8, 8}, {24, 8}});
    // Half of white over black is 127.5, with 2 levels allowed for rounding. The second sprite
    // uses the same picture and must be back at full white.
    EXPECT_NEAR(shown[0][0], 128, 2);
    EXPECT_EQ(shown[1], kWhite);
}

// Sprites visible inside a mask show only where the mask is, though the renderer has no custom
// blending to do it with.
TEST_F(SoftwareDrawing, MaskedSpritesShowOnlyInsideTheMask) {
    DrawList list;
    // The mask covers the left half and the sprite the whole target, so the two probes on the left
    // turn white and the two on the right stay black.
    list.items.push_back(White(-16, -16, 0, 16, Color::White(), DrawItem::Masking::Mask));
    list.items.push_back(White(-16, -16, 16, 16, Color::White(), DrawItem::Masking::VisibleInsideMask));
    EXPECT_EQ(Show(list, {{8, 8}, {24, 8}, {8, 24}, {24, 24}}), (std::vector{kWhite, kBlack, kWhite, kBlack}));
    // The same list drawn again must look the same, now that coverage from the frame before may be
    // reused.
    EXPECT_EQ(Show(list, {{8, 8}, {24, 8}}), (std::vector{kWhite, kBlack}));
    // The coverage kept from the last frame does not outlive the mask it was made from.
    DrawList moved = list;
    // Only the mask moves, to the right half, so the visible side has to switch although the
    // masked sprite is unchanged.
    moved.items[0] = White(0, -16, 16, 16, Color::White(), DrawItem::Masking::Mask);
    EXPECT_EQ(Show(moved, {{8, 8}, {24, 8}}), (std::vector{kBlack, kWhite}));
    // A frame without masks lets the layers go, and a later mask makes them again.
    DrawList plain;
    plain.items.push_back(White(0, -16, 16, 16));
    EXPECT_EQ(Show(plain, {{8, 8}, {24, 8}}), (std::vector{kBlack, kWhite}));
    EXPECT_EQ(Show(list, {{8, 8}, {24, 8}}), (std::vector{kWhite, kBlack}));
}

}  // namespace
}  // namespace eng
#endif
