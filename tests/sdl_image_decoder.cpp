// Needs the test binary linked with cratelune_sdl; without SDL headers there is nothing to test.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/ImageDecoder.h"
#include "support/SdlHandles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr Uint32 kOpaqueRed = 0xFF0000FF;  // RGBA32 bytes: R, G, B, A
constexpr Uint32 kClear = 0;

class ImageDecoding : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("cratelune-decoder-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A PNG of RGBA pixels, row by row from the top.
    std::string Picture(const char* name, int w, int h, const std::vector<Uint32>& pixels) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Uint32 p = pixels[static_cast<std::size_t>(y * w + x)];
                const Uint8 rgba[4] = {static_cast<Uint8>(p >> 24), static_cast<Uint8>(p >> 16),
                                       static_cast<Uint8>(p >> 8), static_cast<Uint8>(p)};
                std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, rgba, 4);
            }
        const std::string path = (folder_ / name).string();
        EXPECT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
        return path;
    }
    std::string Plain(const char* name, int w, int h) {
        return Picture(name, w, h, std::vector<Uint32>(static_cast<std::size_t>(w * h), kOpaqueRed));
    }

    // Red, green, blue and alpha of a decoded pixel, whatever the surface's byte order.
    static std::vector<int> Rgba(const DecodedImage& image, int x, int y) {
        const SDL_Surface* s = image.surface;
        const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

    fs::path folder_;
};

// Clear pixels next to an opaque one take its colour, still clear; the bleed reads the picture as
// it was, so it never runs on from a pixel it has just coloured, across or down.
TEST_F(ImageDecoding, ClearPixelsTakeAnOpaqueNeighboursColourOneStepOnly) {
    const std::string path = Picture("bleed.png", 4, 3,
                                     {kOpaqueRed, kClear, kClear, kClear,  //
                                      kClear, kClear, kClear, kClear,      //
                                      kClear, kClear, kClear, kClear});
    const DecodedImage image = DecodeImage(path, 0);
    ASSERT_NE(image.surface, nullptr);
    SurfacePtr owned(image.surface, SDL_FreeSurface);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(Rgba(image, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_FALSE(image.opaque);
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(Rgba(image, x, y), (std::vector<int>{255, 0, 0, 0})) << x << "," << y;
    for (const auto& [x, y] : {std::pair{2, 0}, {2, 1}, {0, 2}, {1, 2}, {3, 2}})
        EXPECT_EQ(Rgba(image, x, y), (std::vector<int>{0, 0, 0, 0})) << x << "," << y;
}

// A picture larger than the display is shrunk to fit it, and still reports its own size, which
// source rectangles are measured in; a missing file decodes to nothing.
TEST_F(ImageDecoding, LargePicturesAreShrunkAndMissingOnesAreNothing) {
    const DecodedImage image = DecodeImage(Plain("wide.png", 64, 16), 32);
    ASSERT_NE(image.surface, nullptr);
    SurfacePtr owned(image.surface, SDL_FreeSurface);
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 16);
    EXPECT_EQ(image.surface->w, 32);
    EXPECT_EQ(image.surface->h, 8);
    EXPECT_TRUE(image.opaque);
    const DecodedImage missing = DecodeImage((folder_ / "none.png").string(), 0);
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(missing.error.empty());
}

// Whatever was asked for ahead, urgently or not at all, each picture is taken once with its own
// pixels; more than the budget wanted ahead still all arrive; what is cleared is freed.
TEST_F(ImageDecoding, EveryPictureArrivesOnceWhateverWasAskedAhead) {
    ImageDecoder decoder(2, 0);
    const int side = 1024;  // 4 MB decoded: a handful go over the budget
    const std::size_t bytes = std::size_t{side} * side * 4;
    std::vector<std::string> paths;
    for (int i = 0; i < 8; ++i) {
        paths.push_back(Plain(("big" + std::to_string(i) + ".png").c_str(), side, side / (i + 1)));
        decoder.Request(i, paths.back(), bytes, false);
    }
    const std::string urgent = Plain("urgent.png", 8, 8);
    decoder.Request(8, urgent, 256, true);
    decoder.Request(3, paths[3], bytes, true);  // now wanted at once
    const std::string unasked = Plain("unasked.png", 5, 7);
    for (int i = 0; i < 8; ++i) {
        const DecodedImage image = decoder.Take(i, paths[static_cast<std::size_t>(i)]);
        ASSERT_NE(image.surface, nullptr) << i;
        SurfacePtr owned(image.surface, SDL_FreeSurface);
        EXPECT_EQ(image.height, side / (i + 1)) << i;
        EXPECT_EQ(Rgba(image, 0, 0), (std::vector<int>{255, 0, 0, 255}));
    }
    const DecodedImage spot = decoder.Take(9, unasked);
    ASSERT_NE(spot.surface, nullptr);
    SurfacePtr ownedSpot(spot.surface, SDL_FreeSurface);
    EXPECT_EQ(spot.width, 5);
    // The urgent one was never taken: cleared with the rest, and again at the end.
    for (int i = 0; i < 8; ++i) decoder.Request(i, paths[static_cast<std::size_t>(i)], bytes, false);
    decoder.Clear();
    for (int i = 0; i < 4; ++i) decoder.Request(i, paths[static_cast<std::size_t>(i)], bytes, i % 2 == 0);
}

// A picture dropped is freed whatever it had come to (queued, being decoded or decoded), and is
// no longer ready; taken after all, it is decoded afresh. The size to fit changes for pictures
// decoded from then on.
TEST_F(ImageDecoding, DroppedPicturesAreFreedAndTheSizeToFitCanChange) {
    ImageDecoder decoder(2, 0);
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(Plain(("p" + std::to_string(i) + ".png").c_str(), 256, 128));
        decoder.Request(i, paths.back(), 256 * 128 * 4, false);
    }
    for (int tries = 0; !decoder.Ready(0) && tries < 500; ++tries) SDL_Delay(2);
    ASSERT_TRUE(decoder.Ready(0));
    EXPECT_GT(decoder.HeldBytes(), 0u);
    for (int i = 0; i < 6; ++i) decoder.Drop(i);
    EXPECT_EQ(decoder.HeldBytes(), 0u);
    EXPECT_FALSE(decoder.Ready(0));
    decoder.SetLongestSide(64);
    const DecodedImage image = decoder.Take(0, paths[0]);
    ASSERT_NE(image.surface, nullptr);
    SurfacePtr owned(image.surface, SDL_FreeSurface);
    EXPECT_EQ(image.surface->w, 64);
    EXPECT_EQ(image.width, 256);
    decoder.Drop(7);  // never asked for
}

// A flip-book frame decoded with its first frame keeps only the squares where it differs, each
// with its own pixels and a border of its neighbours, and is drawn over the first frame; a frame
// that differs nowhere keeps nothing. Frames that differ mostly, see-through ones and ones of
// another size stay whole.
TEST_F(ImageDecoding, FramesThatDifferInPlacesKeepOnlyThosePlaces) {
    constexpr int w = 4 * kPatchSide, h = 3 * kPatchSide;
    constexpr Uint32 kBlue = 0x2040A0FF, kWhite = 0xFFFFFFFF;
    const auto frame = [&](const char* name, int width, Uint32 fill, std::vector<std::pair<int, int>> squares,
                           Uint32 ink) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(width * h), fill);
        for (const auto& [sx, sy] : squares)
            pixels[static_cast<std::size_t>((sy * kPatchSide + 5) * width + sx * kPatchSide + 7)] = ink;
        return Picture(name, width, h, pixels);
    };
    const std::string first = frame("first.png", w, kBlue, {}, kBlue);
    struct Case {
        const char* name;
        std::string path;
        bool overFirst;
        std::vector<SDL_Point> squares;  // top-left corners of the patches, in order
    };
    const Case cases[] = {
        {"two stars", frame("stars.png", w, kBlue, {{1, 0}, {3, 2}}, kWhite), true, {{16, 0}, {48, 32}}},
        {"a step of dithering", frame("dither.png", w, kBlue, {{0, 0}}, kBlue + 0x02020200), true, {}},
        {"unchanged", frame("same.png", w, kBlue, {}, kBlue), true, {}},
        {"most squares",
         frame("most.png", w, kBlue, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}}, kWhite),
         false,
         {}},
        {"see-through", frame("clear.png", w, kBlue & 0xFFFFFF00, {{1, 0}}, kWhite), false, {}},
        {"another size", frame("wider.png", w + 1, kBlue, {{1, 0}}, kWhite), false, {}},
    };
    for (const Case& c : cases) {
        DecodedImage image = DecodeImage(c.path, 0, first);
        SurfacePtr owned(image.surface, SDL_FreeSurface);
        EXPECT_EQ(image.overFirst, c.overFirst) << c.name;
        EXPECT_EQ(image.fitWidth, image.width) << c.name;
        if (!c.overFirst) {
            ASSERT_NE(image.surface, nullptr) << c.name;
            EXPECT_EQ(image.surface->w, image.width) << c.name;
            continue;
        }
        ASSERT_EQ(image.patches.size(), c.squares.size()) << c.name;
        EXPECT_EQ(image.surface == nullptr, c.squares.empty()) << c.name;
        for (std::size_t i = 0; i < c.squares.size(); ++i) {
            const FramePatch& patch = image.patches[i];
            EXPECT_EQ(patch.at.x, c.squares[i].x) << c.name << " " << i;
            EXPECT_EQ(patch.at.y, c.squares[i].y) << c.name << " " << i;
            EXPECT_EQ(patch.at.w, kPatchSide);
            // The star where it is in the frame, its square's colour round it, and the border.
            const int x = patch.inPatches.x, y = patch.inPatches.y;
            EXPECT_EQ(Rgba(image, x + 7, y + 5), (std::vector<int>{255, 255, 255, 255})) << c.name << " " << i;
            EXPECT_EQ(Rgba(image, x, y), (std::vector<int>{0x20, 0x40, 0xA0, 255})) << c.name << " " << i;
            for (int ring = 1; ring <= kPatchBorder; ++ring)
                EXPECT_EQ(Rgba(image, x - ring, y - ring), (std::vector<int>{0x20, 0x40, 0xA0, 255}))
                    << c.name << " " << i << " ring " << ring;
        }
    }
}

}  // namespace
}  // namespace eng
#endif
