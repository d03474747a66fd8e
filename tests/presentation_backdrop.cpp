#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/presentation/BackdropWingsScript.h"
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
        const auto* copy = child->GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(copy->Picture, source->Picture);
        EXPECT_NEAR(std::abs(child->LocalPosition.x), source->Picture->WorldSize().x, 1e-4);
        mirrored += copy->FlipX ? 1 : 0;
    }
    EXPECT_EQ(mirrored, 2);  // the nearest copy on each side is flipped, so the seam matches
}

}  // namespace
