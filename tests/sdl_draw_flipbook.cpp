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
#include <vector>

#include "engine/assets/AssetStore.h"
#include "platform/sdl/SdlDraw.h"
#include "support/SdlHandles.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Two flip-books too large to keep whole (six frames of about 1.2 MB, and six of a quarter of a
// megabyte) and a small one, drawn by a software renderer; frames are drawn one frame of the game
// after another.
class FlipbookTextures : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("cratelune-flipbook-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Frames("Big", 6, 720, 400);
        Frames("Mid", 6, 256, 256);
        Frames("Small", 4, 64, 64);
        assets_ = std::make_unique<AssetStore>(root_.string());
        for (const Sprite* s : assets_->GetSpriteSet("Sprites/Big")) big_.push_back(s->image);
        for (const Sprite* s : assets_->GetSpriteSet("Sprites/Mid")) mid_.push_back(s->image);
        for (const Sprite* s : assets_->GetSpriteSet("Sprites/Small")) small_.push_back(s->image);
        ASSERT_EQ(big_.size(), 6u);
        ASSERT_EQ(mid_.size(), 6u);
        ASSERT_EQ(small_.size(), 4u);
        draw_ = std::make_unique<SdlDraw>(renderer_.get());
    }
    void TearDown() override {
        draw_.reset();
        fs::remove_all(root_);
    }

    // Each frame its own colour: none is kept as patches over the first (FramePatches.h).
    void Frames(const char* folder, int count, int w, int h) {
        fs::create_directories(root_ / "Sprites" / folder);
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        for (int i = 0; i < count; ++i) {
            SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, static_cast<Uint8>(40 + 30 * i), 90, 255));
            const std::string path = (root_ / "Sprites" / folder / ("0" + std::to_string(i) + ".png")).string();
            ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
        }
    }

    // One frame of the game showing these pictures.
    void Show(std::initializer_list<int> images) {
        DrawList list;
        for (int image : images) {
            DrawItem item;
            item.image = image;
            list.items.push_back(item);
        }
        nowMs_ += 40;
        draw_->Prepare(list, *assets_, nowMs_);
    }
    std::vector<int> ResidentOf(const std::vector<int>& set) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < set.size(); ++i)
            if (draw_->Resident(set[i])) out.push_back(static_cast<int>(i));
        return out;
    }

    fs::path root_;
    SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(target_.get()), SDL_DestroyRenderer};
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<SdlDraw> draw_;
    std::vector<int> big_, mid_, small_;
    Uint64 nowMs_ = 1000;
};

// Played once, a large flip-book lets go of every frame it has moved past but its first; a small
// one keeps them all.
TEST_F(FlipbookTextures, FramesMovedPastAreFreedButNothingDrawnIs) {
    for (const std::vector<int>* large : {&big_, &mid_}) {
        for (std::size_t k = 0; k < large->size(); ++k) {
            Show({(*large)[k], small_[k % small_.size()]});
            std::vector<int> expected{0};
            if (k > 0) expected.push_back(static_cast<int>(k));
            EXPECT_EQ(ResidentOf(*large), expected) << "after frame " << k << (large == &big_ ? " of Big" : " of Mid");
        }
        EXPECT_EQ(ResidentOf(small_), (std::vector<int>{0, 1, 2, 3}));
    }
}

// Two players of one flip-book: each frame shown is kept, each moved past is freed.
TEST_F(FlipbookTextures, EveryFrameShownInAFrameIsKept) {
    Show({big_[3], big_[1]});
    EXPECT_EQ(ResidentOf(big_), (std::vector<int>{1, 3}));
    Show({big_[4], big_[2]});
    EXPECT_EQ(ResidentOf(big_), (std::vector<int>{2, 4}));
}

// A flip-book that comes back to a frame it moved past loops (or turns): from then on it keeps
// every frame, rather than reading them again on each turn.
TEST_F(FlipbookTextures, AFlipbookThatComesBackKeepsEveryFrame) {
    for (int round = 0; round < 2; ++round)
        for (int image : big_) Show({image});
    EXPECT_EQ(ResidentOf(big_), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// A flip-book played once, put away and played again (a word that shows at every game's start)
// has not come back to the frames of its first play: it lets go of them as it moves past again.
TEST_F(FlipbookTextures, AFlipbookPlayedOnceAndPlayedAgainLetsGoOfItsFramesAgain) {
    for (int play = 0; play < 2; ++play) {
        for (std::size_t k = 0; k < big_.size(); ++k) {
            Show({big_[k]});
            std::vector<int> expected{0};
            if (k > 0) expected.push_back(static_cast<int>(k));
            EXPECT_EQ(ResidentOf(big_), expected) << "play " << play << ", frame " << k;
        }
        Show({small_[0]});
    }
}

// Once no frame of a large flip-book is shown, whether it kept them all or not, nothing can draw
// it until it is played again: every frame goes at once. A small one stays.
TEST_F(FlipbookTextures, AFlipbookNoLongerShownIsFreedWhole) {
    for (const int rounds : {1, 2}) {
        for (int round = 0; round < rounds; ++round)
            for (std::size_t k = 0; k < big_.size(); ++k) Show({big_[k], small_[k % small_.size()]});
        Show({small_[0]});
        EXPECT_EQ(ResidentOf(big_), std::vector<int>{}) << rounds << " rounds";
        EXPECT_EQ(ResidentOf(small_), (std::vector<int>{0, 1, 2, 3}));
    }
}

}  // namespace
}  // namespace eng
#endif
