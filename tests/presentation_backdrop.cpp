#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/AssetNames.h"
#include "game/presentation/BackdropWingsScript.h"
#include "game/presentation/BackgroundAnimatorScript.h"
#include "support/GameFixture.h"

namespace {

class BackdropShape : public GameFixture {
protected:
    BackdropWingsScript* Wings() { return World().FindComponent<BackdropWingsScript>(); }
};

// The backdrop fills any window shape: mirrored copies beside it in a landscape window, above and
// below it in a tall one, none in the design's own shape.
TEST_F(BackdropShape, MirroredCopiesFillWindowsOfOtherShapes) {
    struct Case {
        eng::Vec2 screen;
        int copies;
    };
    for (const Case c : {Case{{540, 960}, 0}, Case{{1280, 720}, 2}, Case{{540, 1400}, 2}, Case{{3840, 480}, 8}}) {
        platform.SetScreenSize(c.screen);
        Frames(1);
        ASSERT_NE(Wings(), nullptr);
        EXPECT_EQ(Wings()->CopiesShown(), c.copies) << c.screen.x << "x" << c.screen.y;
    }
    platform.SetScreenSize({1280, 720});
    Frames(1);
    const auto* source = Wings()->GetComponent<eng::SpriteRenderer>();
    int mirrored = 0;
    for (eng::Object* child : Wings()->GetObject()->Children()) {
        if (!child->ActiveSelf()) continue;
        EXPECT_NEAR(std::abs(child->LocalPosition.x), source->Picture->WorldSize().x, 1e-4);
        mirrored += child->GetComponent<eng::SpriteRenderer>()->FlipX ? 1 : 0;
    }
    EXPECT_EQ(mirrored, 2);  // the nearest copy on each side is flipped, so the seam matches
}

// Copies are made only when a window first needs them, so a backdrop that comes in with a screen
// in the design's shape costs no objects.
TEST_F(BackdropShape, CopiesAreMadeOnlyAsTheWindowNeedsThem) {
    const auto copies = [this] { return Wings()->GetObject()->Children().size(); };
    platform.SetScreenSize({540, 960});
    Frames(1);
    ASSERT_NE(Wings(), nullptr);
    EXPECT_EQ(copies(), 0u);
    platform.SetScreenSize({1280, 720});
    Frames(1);
    EXPECT_EQ(copies(), 2u);
    platform.SetScreenSize({540, 960});
    Frames(1);
    EXPECT_EQ(copies(), 2u);  // kept for the next wide window, hidden
    EXPECT_EQ(Wings()->CopiesShown(), 0);
}

// A stage with a moon or a sun shows it once: the copies beside it show the stage's side picture,
// the same size, without it. The factory has neither, and its copies show its frames.
TEST_F(BackdropShape, CopiesOfAStageWithAMoonOrSunShowItsSidePicture) {
    struct Case {
        int stage;
        const char* wing;  // null: the frame itself
    };
    for (const Case c :
         {Case{1, AssetNames::Sprites::BackgroundBasicWing}, Case{2, AssetNames::Sprites::BackgroundHundredShapesWing},
          Case{3, AssetNames::Sprites::BackgroundStandardWing}, Case{4, nullptr}}) {
        platform.SetScreenSize({1280, 720});
        Frames(1);
        ASSERT_NE(Wings(), nullptr);
        auto* animator = Wings()->GetComponent<BackgroundAnimatorScript>();
        ASSERT_NE(animator, nullptr);
        animator->ChooseBackground(c.stage);
        Frames(2);
        const auto* source = Wings()->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(source->Picture, nullptr);
        const eng::Sprite* expected = c.wing ? eng::AssetStore::Get().GetSprite(c.wing) : source->Picture;
        ASSERT_NE(expected, nullptr) << c.stage;
        EXPECT_NE(expected, c.wing ? source->Picture : nullptr) << c.stage;
        EXPECT_FLOAT_EQ(expected->WorldSize().x, source->Picture->WorldSize().x) << c.stage;
        EXPECT_FLOAT_EQ(expected->WorldSize().y, source->Picture->WorldSize().y) << c.stage;
        int shown = 0;
        for (eng::Object* child : Wings()->GetObject()->Children()) {
            if (!child->ActiveSelf()) continue;
            ++shown;
            EXPECT_EQ(child->GetComponent<eng::SpriteRenderer>()->Picture, expected) << c.stage;
        }
        EXPECT_EQ(shown, 2) << c.stage;
    }
}

}  // namespace
