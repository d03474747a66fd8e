#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/common/AssetNames.h"

#ifndef CRATELUNE_TEST_ASSETS
#define CRATELUNE_TEST_ASSETS ""
#endif

namespace {

// An animation's frames are known from any one of them, so all can be decoded ahead of their
// turn; a picture read on its own has none, and neither has an id the store never gave.
TEST(AssetSetImages, EveryFrameOfASetNamesTheWholeSetAndALonePictureNone) {
    eng::AssetStore assets(CRATELUNE_TEST_ASSETS);
    const eng::SpriteSet& frames = assets.GetSpriteSet(AssetNames::SpriteSets::BackgroundBasic);
    ASSERT_GT(frames.size(), 1u);
    std::vector<int> images;
    for (const eng::Sprite* s : frames) images.push_back(s->image);
    for (const eng::Sprite* s : frames) {
        const auto set = assets.SetImages(s->image);
        EXPECT_EQ(std::vector<int>(set.begin(), set.end()), images);
        EXPECT_EQ(assets.ImageSize(s->image), (eng::Vec2{s->width, s->height}));
    }
    const eng::Sprite* alone = assets.GetSprite(AssetNames::Sprites::ClassicUISingle);
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(assets.SetImages(alone->image).empty());
    EXPECT_TRUE(assets.SetImages(-1).empty());
    EXPECT_TRUE(assets.SetImages(assets.ImageCount()).empty());
}

}  // namespace
