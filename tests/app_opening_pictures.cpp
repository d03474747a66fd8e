#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestSaveFolder.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

class OpeningPictures : public ::testing::TestWithParam<const char*> {};

// The game's first two drawn frames (the wipe it opens behind, then its base and backdrop) show
// only pictures asked for before its scene loads, so none of them waits for a decode begun late.
TEST_P(OpeningPictures, TheGamesFirstFramesShowOnlyPicturesAskedForAtTheStart) {
    std::filesystem::remove(TestSavePath());
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, CRATELUNE_TEST_ASSETS);
    Options options;
    options.headless = true;
    options.mode = GetParam();
    options.modeGiven = true;
    ASSERT_TRUE(StartGame(engine, options));
    std::vector<int> ahead;
    for (const std::vector<int>& list : platform.ImagesAnnounced()) ahead.insert(ahead.end(), list.begin(), list.end());
    for (int frame = 0; frame < 10 && platform.PresentedFrames() < 2; ++frame) {
        const std::uint64_t before = platform.PresentedFrames();
        engine.RunFrame();
        if (platform.PresentedFrames() == before) continue;
        for (const eng::DrawItem& item : engine.LastDrawList().items) {
            if (item.kind != eng::DrawItem::Kind::Sprite || item.image < 0) continue;
            EXPECT_NE(std::find(ahead.begin(), ahead.end(), item.image), ahead.end())
                << engine.Assets().ImagePath(item.image) << " in drawn frame " << platform.PresentedFrames();
        }
    }
    EXPECT_EQ(platform.PresentedFrames(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Modes, OpeningPictures, ::testing::Values("Classic", "Marathon", "Practice"));

}  // namespace
