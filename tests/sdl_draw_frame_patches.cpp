// Needs the test binary linked with cratelune_sdl; without SDL headers there is nothing to test.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "platform/sdl/SdlDraw.h"
#include "support/RenderedColours.h"
#include "support/SdlHandles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 720, kHeight = 400;  // two frames are more than a flip-book keeps whole
constexpr int kScreenW = kWidth / 4, kScreenH = kHeight / 4;
constexpr std::array<int, 3> kSky{40, 30, 90}, kStar{250, 240, 200};

// An opaque flip-book of three frames: the second has a star the first lacks, in one square at
// (64, 64); the third differs everywhere. Drawn by a software renderer at a quarter of its size.
class FramePatchDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("cratelune-patches-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sprites" / "Sky");
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        const auto fill = [&](const SDL_Rect* r, std::array<int, 3> c) {
            SDL_FillRect(s.get(), r,
                         SDL_MapRGBA(s->format, static_cast<Uint8>(c[0]), static_cast<Uint8>(c[1]),
                                     static_cast<Uint8>(c[2]), 255));
        };
        const auto save = [&](const char* name) {
            const std::string path = (root_ / "Sprites" / "Sky" / name).string();
            ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
        };
        fill(nullptr, kSky);
        save("00.png");
        const SDL_Rect star{64, 64, 32, 32};
        fill(&star, kStar);
        save("01.png");
        fill(nullptr, kStar);
        save("02.png");
        assets_ = std::make_unique<AssetStore>(root_.string());
        for (const Sprite* sprite : assets_->GetSpriteSet("Sprites/Sky")) frames_.push_back(sprite->image);
        ASSERT_EQ(frames_.size(), 3u);
        draw_ = std::make_unique<SdlDraw>(renderer_.get());
    }
    void TearDown() override {
        draw_.reset();
        fs::remove_all(root_);
    }

    // Frames are compared with the first on the workers, ahead of their first draw: frame 1 as
    // patches and frame 2 whole (shrunk to the target), both held once decoded.
    void DecodeAhead() {
        draw_->Ahead(std::vector<int>{frames_[1]}, *assets_);
        const std::size_t whole = std::size_t{kScreenW} * kScreenH * 4;
        for (int tries = 0; draw_->HeldAheadBytes() <= whole && tries < 1000; ++tries) SDL_Delay(2);
        ASSERT_GT(draw_->HeldAheadBytes(), whole);
    }

    // One frame of the game showing `image` over the whole target, and the colour of a few of its
    // pixels.
    std::vector<std::array<int, 3>> Show(int image, std::vector<SDL_Point> at, bool flipX = false) {
        nowMs_ += 40;
        DrawItem item;
        item.image = image;
        item.srcW = kWidth;
        item.srcH = kHeight;
        item.flipX = flipX;
        const float hw = kWidth / 2.f, hh = kHeight / 2.f;
        item.corners[0] = {-hw, -hh};
        item.corners[1] = {hw, -hh};
        item.corners[2] = {hw, hh};
        item.corners[3] = {-hw, hh};
        DrawList list;
        list.items.push_back(item);
        const View view{{kScreenW, kScreenH}, {0, 0, 0}, 0.25f, Color::White()};
        draw_->Prepare(list, *assets_, nowMs_);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        draw_->Sprite(item, view, *assets_);
        draw_->Flush();
        return RenderedColours(renderer_.get(), kScreenW, kScreenH, at);
    }

    fs::path root_;
    SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get()), SDL_DestroyRenderer};
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<SdlDraw> draw_;
    std::vector<int> frames_;
    Uint64 nowMs_ = 1000;
};

// The frame with a star is kept as that square over the first frame, and shows as the whole frame
// would, mirrored too; the frame that differs everywhere is kept whole.
TEST_F(FramePatchDrawing, AFrameKeptAsPatchesShowsAsTheWholeFrame) {
    DecodeAhead();
    const std::vector<SDL_Point> at{{20, 20}, {160, 20}, {5, 5}, {90, 90}};
    EXPECT_EQ(Show(frames_[1], at), (std::vector{kStar, kSky, kSky, kSky}));
    EXPECT_TRUE(draw_->OverFirstFrame(frames_[1]));
    EXPECT_EQ(Show(frames_[1], at, true), (std::vector{kSky, kStar, kSky, kSky}));
    EXPECT_EQ(Show(frames_[2], at), (std::vector{kStar, kStar, kStar, kStar}));
    EXPECT_FALSE(draw_->OverFirstFrame(frames_[2]));
    EXPECT_EQ(Show(frames_[0], at), (std::vector{kSky, kSky, kSky, kSky}));
}

// A frame kept as patches shows right however long its first frame goes undrawn itself, and is
// not let go when the flip-book moves past it, as a whole frame of a large flip-book is.
TEST_F(FramePatchDrawing, AFrameOverTheFirstKeepsShowingAndIsKept) {
    DecodeAhead();
    const std::vector<SDL_Point> at{{20, 20}, {5, 5}};
    for (Uint64 shown = 0; shown < 2 * SdlDraw::kUnusedMs; shown += 40) Show(frames_[1], at);
    EXPECT_TRUE(draw_->Resident(frames_[0]));
    EXPECT_EQ(Show(frames_[1], at), (std::vector{kStar, kSky}));
    Show(frames_[2], at);
    EXPECT_TRUE(draw_->Resident(frames_[1]));
    Show(frames_[0], at);
    EXPECT_FALSE(draw_->Resident(frames_[2]));
}

}  // namespace
}  // namespace eng
#endif
