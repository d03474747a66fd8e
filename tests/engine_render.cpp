#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "support/EngineFixture.h"

namespace {

class Render : public EngineFixture {
protected:
    Render() {
        sprite.width = 100;
        sprite.height = 50;
        sprite.pixelsPerUnit = 100;
    }
    eng::SpriteRenderer* Add(const char* name, int order, float z, eng::Object* parent = nullptr) {
        eng::Object* o = NewObject(name, parent);
        o->LocalPosition = {0, 0, z};
        auto* sr = o->AddComponent<eng::SpriteRenderer>();
        sr->Picture = &sprite;
        sr->SortingOrder = order;
        return sr;
    }
    eng::Sprite sprite;
};

TEST_F(Render, SortedByOrderThenDepthThenCreation) {
    Add("a", 2, 0)->Tint = {1, 0, 0, 1};
    Add("b", 1, 0)->Tint = {0, 1, 0, 1};
    Add("c", 1, 5)->Tint = {0, 0, 1, 1};  // farther, drawn first in its order
    Add("d", 1, 0)->Tint = {1, 1, 0, 1};
    Frames(1);
    const auto& items = engine.LastDrawList().items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(items[1].color, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(items[2].color, (eng::Color{1, 1, 0, 1}));
    EXPECT_EQ(items[3].color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(Render, QuadIsPlacedByPivotAndParentAndHiddenWhenInactive) {
    eng::Object* parent = NewObject("parent");
    parent->LocalPosition = {1, 1, 0};
    parent->LocalScale = {2, 2, 1};
    sprite.pivot = {0, 0};
    eng::SpriteRenderer* sr = Add("child", 0, 0, parent);
    sr->SharedMaterial = std::make_shared<eng::Material>(eng::Material{{1, 1, 1, 0.5f}});
    Frames(1);
    const auto& item = engine.LastDrawList().items.at(0);
    EXPECT_EQ(item.corners[0], (eng::Vec2{1, 1}));
    EXPECT_EQ(item.corners[2], (eng::Vec2{3, 2}));  // 1 × 0.5 units, doubled
    EXPECT_EQ(item.color.a, 0.5f);

    parent->SetActive(false);
    Frames(1);
    EXPECT_TRUE(engine.LastDrawList().items.empty());
}

// World transforms are worked out once per draw: one frame's must not outlive it, and moving or
// reparenting a grandparent moves every quad below it.
TEST_F(Render, QuadsFollowTheirAncestorsFromFrameToFrame) {
    eng::Object* top = NewObject("top");
    eng::Object* middle = NewObject("middle", top);
    eng::Object* other = NewObject("other");
    other->LocalPosition = {10, 0, 0};
    sprite.pivot = {0, 0};
    Add("leaf", 0, 0, middle);
    const auto corner = [this] { return engine.LastDrawList().items.at(0).corners[0]; };
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{0, 0}));
    top->LocalPosition = {1, 2, 0};
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{1, 2}));
    top->LocalScale = {2, 2, 1};
    middle->LocalPosition = {1, 0, 0};
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{3, 2}));
    middle->SetParent(other, false);
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{11, 0}));
}

// A scene's components start on the frame after it is built; the frame that builds it shows the
// last picture rather than a half-built one (at start-up an empty one).
TEST_F(Render, TheFrameThatLoadsASceneKeepsTheLastPicture) {
    Add("before", 0, 0);
    Frames(1);
    // The registry outlives the test: the scene keeps nothing of it.
    eng::SceneManager::Register("RenderLoadTest", [] {
        static eng::Sprite picture{.width = 10, .height = 10};
        for (const char* name : {"first", "second"})
            eng::World::Current().CreateObject(name)->AddComponent<eng::SpriteRenderer>()->Picture = &picture;
    });
    eng::SceneManager::LoadScene("RenderLoadTest");
    const std::uint64_t presented = platform.PresentedFrames();
    Frames(1);
    EXPECT_EQ(platform.PresentedFrames(), presented);
    Frames(1);
    EXPECT_EQ(platform.PresentedFrames(), presented + 1);
    EXPECT_EQ(engine.LastDrawList().items.size(), 2u);
}

// Once a scene has started, everything it may draw is announced once, before its first frame is
// drawn: hidden pictures and masks too, each image once, renderers without a stored one left out.
TEST_F(Render, AStartedScenesPicturesAreAnnouncedBeforeItsFirstDrawnFrame) {
    eng::SceneManager::Register("RenderAheadTest", [] {
        static eng::Sprite shown{.image = 3, .width = 10, .height = 10};
        static eng::Sprite hidden{.image = 5, .width = 10, .height = 10};
        eng::World& world = eng::World::Current();
        world.CreateObject("shown")->AddComponent<eng::SpriteRenderer>()->Picture = &shown;
        world.CreateObject("again")->AddComponent<eng::SpriteRenderer>()->Picture = &shown;
        eng::Object* menu = world.CreateObject("menu");
        menu->AddComponent<eng::SpriteMask>()->Picture = &hidden;
        menu->SetActive(false);
        world.CreateObject("blank")->AddComponent<eng::SpriteRenderer>();
        static eng::Sprite unstored{.width = 10, .height = 10};  // of no asset store
        world.CreateObject("made")->AddComponent<eng::SpriteRenderer>()->Picture = &unstored;
    });
    eng::SceneManager::LoadScene("RenderAheadTest");
    Frames(1);
    EXPECT_TRUE(platform.ImagesAnnounced().empty()) << "the frame that loads it draws nothing";
    Frames(3);
    ASSERT_EQ(platform.ImagesAnnounced().size(), 1u);
    EXPECT_EQ(platform.ImagesAnnounced()[0], (std::vector<int>{3, 5}));
}

// A mask marks its quad and draws nothing itself; a sprite drawn only inside masks marks every
// quad it makes, sliced ones too, and the platform counts both.
TEST_F(Render, MasksAndTheSpritesInsideThemAreMarked) {
    Add("plain", 0, 0);
    eng::SpriteRenderer* inside = Add("inside", 0, 0);
    inside->VisibleInsideMask = true;
    inside->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    sprite.border[0] = sprite.border[2] = 20;
    inside->Size = {3, 0.5f};
    auto* mask = NewObject("mask")->AddComponent<eng::SpriteMask>();
    mask->Picture = &sprite;
    Frames(1);
    int plain = 0, masks = 0, masked = 0;
    for (const eng::DrawItem& item : engine.LastDrawList().items) {
        if (item.masking == eng::DrawItem::Masking::None) ++plain;
        if (item.masking == eng::DrawItem::Masking::Mask) ++masks;
        if (item.masking == eng::DrawItem::Masking::VisibleInsideMask) ++masked;
    }
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(masked, 3);  // left border, middle, right border
    EXPECT_EQ(platform.LastMaskCount(), 1u);
    EXPECT_EQ(platform.LastMaskedCount(), 3u);

    mask->Picture = nullptr;
    Frames(1);
    EXPECT_EQ(platform.LastMaskCount(), 0u);
}

TEST_F(Render, SlicedKeepsBordersAndStretchesTheMiddle) {
    sprite.border[0] = sprite.border[2] = 20;  // 0.2 units each side
    sprite.border[1] = sprite.border[3] = 10;
    eng::SpriteRenderer* sr = Add("panel", 0, 0);
    sr->Mode = eng::SpriteRenderer::DrawMode::Sliced;
    sr->Size = {3, 1};
    Frames(1);
    const auto& items = engine.LastDrawList().items;
    ASSERT_EQ(items.size(), 9u);
    EXPECT_FLOAT_EQ(items[0].corners[0].x, -1.5f);
    EXPECT_FLOAT_EQ(items[0].corners[1].x, -1.3f);  // left border unstretched
    EXPECT_FLOAT_EQ(items[8].corners[2].x, 1.5f);
    EXPECT_FLOAT_EQ(items[8].corners[2].y, 0.5f);
    EXPECT_FLOAT_EQ(items[0].srcW, 20.f);
}

TEST_F(Render, TextCarriesItsRun) {
    auto* label = NewObject("label")->AddComponent<eng::TextLabel>();
    label->Text = "1234";
    label->Align = eng::TextAlign::Left;
    Frames(1);
    const auto& list = engine.LastDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    ASSERT_EQ(list.items[0].kind, eng::DrawItem::Kind::Text);
    EXPECT_EQ(list.texts.at(0).text, "1234");
    EXPECT_EQ(list.texts.at(0).align, eng::TextAlign::Left);
}

TEST(CameraView, DesignViewAlwaysFitsWhole) {
    struct Case {
        eng::Vec2 screen;
        float ppu;
    };
    for (const Case c :
         {Case{{540, 960}, 96}, Case{{960, 540}, 54}, Case{{1080, 1080}, 108}, Case{{1125, 2436}, 200}}) {
        EXPECT_FLOAT_EQ(eng::Camera::PixelsPerUnit(c.screen), c.ppu);
        const eng::Vec3 topLeft = eng::Camera::ScreenToWorld({0, 0}, c.screen);
        EXPECT_LE(topLeft.x, -2.8125f + 1e-4f);
        EXPECT_GE(topLeft.y, 5.f - 1e-4f);
        const eng::Vec2 back = eng::Camera::WorldToScreen({1, -2, 0}, c.screen);
        const eng::Vec3 again = eng::Camera::ScreenToWorld(back, c.screen);
        EXPECT_NEAR(again.x, 1, 1e-4);
        EXPECT_NEAR(again.y, -2, 1e-4);
    }
}

}  // namespace
