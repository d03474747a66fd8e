// Needs the test binary linked with cratelune_sdl; without SDL headers there is nothing to test.
#if __has_include(<SDL.h>)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "platform/sdl/SdlDraw.h"
#include "support/SdlHandles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

using Size = std::pair<int, int>;

// Pictures drawn by SDL's software renderer into a window (of SDL's dummy video driver) that can
// be resized; frames are drawn one frame of the game after another.
class TextureSizes : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 64, 48, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        root_ = fs::temp_directory_path() / ("cratelune-texture-sizes-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sprites" / "Ahead");
        Picture("Sprites/Wide.png", 256, 128);
        Picture("Sprites/Small.png", 32, 16);
        for (int i = 0; i < 3; ++i) Picture("Sprites/Ahead/0" + std::to_string(i) + ".png", 128, 128);
        assets_ = std::make_unique<AssetStore>(root_.string());
        wide_ = assets_->GetSprite("Sprites/Wide")->image;
        small_ = assets_->GetSprite("Sprites/Small")->image;
        for (const Sprite* s : assets_->GetSpriteSet("Sprites/Ahead")) ahead_.push_back(s->image);
        ASSERT_EQ(ahead_.size(), 3u);
        draw_ = std::make_unique<SdlDraw>(renderer_);
    }
    void TearDown() override {
        draw_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fs::remove_all(root_);
    }

    void Picture(const std::string& name, int w, int h) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 40, 200, 90, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (root_ / name).string().c_str()), 0) << IMG_GetError();
    }

    // One frame of the game showing these pictures, `stepMs` after the last.
    void Show(std::initializer_list<int> images, Uint64 stepMs = 40) {
        DrawList list;
        for (int image : images) {
            DrawItem item;
            item.image = image;
            list.items.push_back(item);
        }
        nowMs_ += stepMs;
        draw_->Prepare(list, *assets_, nowMs_);
    }

    Size Uploaded(int image) const {
        const SDL_Point p = draw_->UploadedSize(image);
        return {p.x, p.y};
    }

    fs::path root_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<SdlDraw> draw_;
    int wide_ = -1, small_ = -1;
    std::vector<int> ahead_;
    Uint64 nowMs_ = 1000;
};

// A picture larger than the window is shrunk to it. Once the window grows, it is read again at
// the new size while the smaller one is still drawn; one that was not shrunk stays as it is, and
// nothing is read again when the window shrinks.
TEST_F(TextureSizes, ShrunkPicturesAreReadAgainLargerWhenTheWindowGrows) {
    Show({wide_, small_});
    EXPECT_EQ(Uploaded(wide_), (Size{64, 32}));
    EXPECT_EQ(Uploaded(small_), (Size{32, 16}));

    SDL_SetWindowSize(window_, 200, 150);
    for (int frame = 0; frame < 500 && Uploaded(wide_) == Size{64, 32}; ++frame) {
        Show({wide_, small_});
        ASSERT_TRUE(draw_->Resident(wide_)) << "frame " << frame;
        SDL_Delay(2);
    }
    EXPECT_EQ(Uploaded(wide_), (Size{200, 100}));
    EXPECT_EQ(Uploaded(small_), (Size{32, 16}));

    SDL_SetWindowSize(window_, 64, 48);
    Show({wide_, small_});
    EXPECT_EQ(Uploaded(wide_), (Size{200, 100}));
}

// A window that grows again while a picture is being read for its last size (here the read is
// done, and no frame has drawn the picture since) gets the picture at its newest size, not the
// one it had grown to before.
TEST_F(TextureSizes, APictureReadAgainForAGrownWindowFollowsItWhenItGrowsOnceMore) {
    Show({wide_});
    SDL_SetWindowSize(window_, 128, 96);
    Show({});
    for (int tries = 0; tries < 500 && draw_->HeldAheadBytes() == 0; ++tries) SDL_Delay(2);
    ASSERT_GT(draw_->HeldAheadBytes(), 0u) << "the picture for the 128-pixel window was read";

    SDL_SetWindowSize(window_, 200, 150);
    Show({});
    for (int frame = 0; frame < 500 && Uploaded(wide_) != Size{200, 100}; ++frame) {
        Show({wide_});
        SDL_Delay(2);
    }
    EXPECT_EQ(Uploaded(wide_), (Size{200, 100}));
}

// Pictures asked for ahead that no frame draws are let go, decoded or not, once they have gone
// unused as long as an undrawn texture would.
TEST_F(TextureSizes, PicturesAskedAheadAndNeverDrawnAreLetGo) {
    draw_->Ahead(ahead_, *assets_);
    for (int tries = 0; tries < 500 && draw_->HeldAheadBytes() == 0; ++tries) SDL_Delay(2);
    EXPECT_GT(draw_->HeldAheadBytes(), 0u);
    Show({small_}, SdlDraw::kUnusedMs / 2);
    EXPECT_GT(draw_->HeldAheadBytes(), 0u);
    Show({small_}, SdlDraw::kUnusedMs / 2 + 1000);
    EXPECT_EQ(draw_->HeldAheadBytes(), 0u);
    Show({ahead_[0]});
    EXPECT_TRUE(draw_->Resident(ahead_[0]));
}

}  // namespace
}  // namespace eng
#endif
