/*
 * Builds small scenes, steps the engine and compares the last draw list, or what the fake platform
 * recorded, with expected quads, colours and order. The largest part guards the draw order that
 * the engine keeps between frames: after changes to a scene it is compared with a list emitted
 * afresh and fully sorted. Other tests cover transforms, scene loading, masks, slicing and text,
 * and the camera's conversions are checked alone without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "support/EngineFixture.h"

namespace {

// The shared sprite is 100 by 50 pixels at 100 pixels per unit, so one by half a unit at scale 1.
// Renderers point at it, so a test that changes its pivot or borders changes them for all its
// sprites.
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
    // Colours stand for names in the draw list. Expected is c, b, d, a: order 1 comes before order
    // 2, within it the farther c is first, and b and d tie in depth and keep their order of
    // creation.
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

// The draw order is kept from frame to frame. After each frame of changes such as play makes it
// must equal a fresh sort of every visible renderer's items by order, then depth, then creation.
class KeptDrawOrder : public Render {
protected:
    // What tells one item from another: each renderer has its own colour.
    struct Seen {
        eng::DrawItem::Kind kind;
        eng::Color colour;
        eng::Vec2 corner;
        std::string text;
        bool operator==(const Seen&) const = default;
    };
    // Looks up the text itself, not its index, because two lists may number the same texts
    // differently. Items without text have a negative index.
    static std::vector<Seen> Describe(const eng::DrawList& list) {
        std::vector<Seen> seen;
        for (const eng::DrawItem& item : list.items)
            seen.push_back({item.kind, item.color, item.corners[0], item.text >= 0 ? list.texts[item.text].text : ""});
        return seen;
    }
    // The reference answer: emits each visible renderer again from the scene's present state and
    // sorts from scratch, using nothing the engine kept. It must run after the frame and before
    // any further change, or the two lists describe different scenes.
    std::vector<Seen> FullySorted() {
        eng::DrawList list;
        for (eng::Component* c : World().WithRole(eng::Component::Role::Renderer)) {
            const eng::Object* o = c->GetObject();
            // The same three conditions that hide a renderer in a frame: switched off, being
            // destroyed, or inactive itself or through an ancestor.
            if (c->Enabled && !o->Destroying() && o->ActiveInHierarchy())
                static_cast<const eng::Renderer*>(c)->Emit(list);
        }
        // The sort must be stable. Items equal in order and depth keep the sequence they were
        // emitted in, which stands for creation order and keeps the quads of one sliced sprite
        // together.
        std::stable_sort(list.items.begin(), list.items.end(), [](const eng::DrawItem& a, const eng::DrawItem& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
        });
        return Describe(list);
    }
    // Derives everything from a running count, so each sprite can be told apart: number 64 gets
    // the tint (0.25, 0.75, 0.5), order 0 and x = 6.4. Dividing by 256 is exact in floating point,
    // so no two numbers give the same tint.
    eng::SpriteRenderer* AddNumbered(eng::Object* parent) {
        const float n = static_cast<float>(++count);
        eng::SpriteRenderer* sr = Add("sprite", static_cast<int>(count % 4), 0, parent);
        sr->Tint = {n / 256, 1 - n / 256, 0.5f, 1};
        sr->GetObject()->LocalPosition = {n * 0.1f, 0, 0};
        if (count % 5 == 0) sr->Mode = eng::SpriteRenderer::DrawMode::Sliced;  // several items
        sprites.push_back(sr->GetObject());
        return sr;
    }
    unsigned count = 0;
    std::vector<eng::Object*> sprites;
};

TEST_F(KeptDrawOrder, EqualsAFullSortAfterEveryKindOfChange) {
    // Borders left and right make every fifth sprite emit several quads with one key, which have
    // to move through the order together.
    sprite.border[0] = sprite.border[2] = 10;
    std::vector<eng::Object*> parents;
    for (int i = 0; i < 3; ++i) parents.push_back(NewObject("parent"));
    parents[2]->SetParent(parents[0]);  // a grandparent's changes reach two levels down
    // Even numbers stay at the top level, odd ones are spread over the three parents, so both
    // kinds are mixed throughout.
    for (int i = 0; i < 30; ++i) AddNumbered(i % 2 ? parents[static_cast<std::size_t>(i % 3)] : nullptr);
    auto* label = NewObject("label", parents[0])->AddComponent<eng::TextLabel>();
    label->Text = "12";
    label->SortingOrder = 2;
    // Particles spread in depth draw among the sprites one by one; they come and go.
    eng::Object* effect = NewObject("effect");
    // Inactive while its fields are set, so the effect first starts when a random change switches
    // it on.
    effect->SetActive(false);
    auto* emitter = effect->AddComponent<eng::ParticleEmitter>();
    emitter->Picture = &sprite;
    // A depth of 4 spreads spawns over z from -2 to 2, the same range the changes below give the
    // sprites, so single particles fall between them.
    emitter->ShapeScale = {1, 1, 4};
    emitter->StartSpeed = {0, 0};
    emitter->SortingOrder = 1;
    emitter->Looping = true;
    emitter->Bursts = {{0, 6}};

    // A fixed seed makes a failure repeat on the same frame. The engine's sequence is set by the
    // C++ standard, and taking a remainder avoids the standard distributions, whose results differ
    // between libraries.
    std::mt19937 pick(17);
    // Gives an index from 0 to n - 1; n must not be zero.
    const auto any = [&](std::size_t n) { return static_cast<std::size_t>(pick() % n); };
    const auto anySprite = [&] { return sprites[any(sprites.size())]; };
    const std::vector<std::function<void()>> changes = {
        [&] { anySprite()->GetComponent<eng::SpriteRenderer>()->SortingOrder = static_cast<int>(any(4)); },
        [&] { anySprite()->LocalPosition.z = static_cast<float>(any(5)) - 2; },
        [&] { parents[any(3)]->LocalPosition.z = static_cast<float>(any(5)) - 2; },
        [&] { parents[any(3)]->LocalPosition.x = static_cast<float>(any(5)) * 0.1f; },
        [&] { parents[any(3)]->LocalRotation.z = static_cast<float>(any(4)) * 30; },
        [&] {
            parents[any(3)]->LocalScale = {static_cast<float>(1 + any(2)), 1, 1};
        },
        [&] { anySprite()->LocalPosition.x = static_cast<float>(any(10)) * 0.1f; },
        [&] { anySprite()->SetParent(any(4) == 3 ? nullptr : parents[any(3)]); },
        [&] { anySprite()->SetActive(any(2) == 0); },
        [&] { parents[any(3)]->SetActive(any(3) != 0); },
        [&] { effect->SetActive(any(3) == 0); },
        [&] { anySprite()->GetComponent<eng::SpriteRenderer>()->Enabled = any(2) == 0; },
        [&] { AddNumbered(any(2) ? parents[any(3)] : nullptr); },
        [&] {
            const std::size_t i = any(sprites.size());
            eng::Destroy(sprites[i]);
            // Dropped from the list at once, since another change in the same frame might
            // otherwise pick an object already on its way out.
            sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i));
        },
        [] {},  // a frame where nothing changes
    };
    for (int frame = 0; frame < 300; ++frame) {
        // From none to three changes a frame, so several can fall on the same object before the
        // order is next brought up to date.
        for (std::size_t n = any(4); n > 0; --n) changes[any(changes.size())]();
        Frames(1);
        // An assertion that stops the test: the order carries over, so one wrong frame would spoil
        // those after it and hide where it began.
        ASSERT_EQ(Describe(engine.LastDrawList()), FullySorted()) << "frame " << frame;
    }
}

// One frame of many changes at once, as a placed shape, a new shape or a box made of tiles
// brings: renderers made among the settled ones (before, between and after them), made and
// destroyed, reparented and re-sorted, all in the same frame.
TEST_F(KeptDrawOrder, EqualsAFullSortAfterAFrameOfManyChanges) {
    // Overrides the order and depth that AddNumbered chose but keeps its unique tint and x, so
    // items with equal sort keys can still be told apart.
    const auto add = [&](int order, float z, eng::Object* parent = nullptr) {
        eng::SpriteRenderer* sr = AddNumbered(parent);
        sr->SortingOrder = order;
        sr->GetObject()->LocalPosition.z = z;
        return sr->GetObject();
    };
    const auto destroy = [&](std::size_t i) {
        eng::Destroy(sprites[i]);
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(i));
    };
    // The explicit return type matters: without it the lambda would return a copy, and assigning
    // through it would not reach the renderer.
    const auto order = [&](std::size_t i) -> int& {
        return sprites[i]->GetComponent<eng::SpriteRenderer>()->SortingOrder;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"made before, between and after every settled one",
         [&] {
             // The settled sprites have orders 0 to 3 and depths -1 to 1, so orders -1 and 4 fall
             // outside them, and depths 3 and -3 fall on either side of them within an order. That
             // makes 18 new ones.
             for (int o = -1; o <= 4; ++o)
                 for (float z : {3.f, 0.f, -3.f}) add(o, z);
         }},
        {"made with the keys of settled ones",
         [&] {
             // Equal keys leave only creation to decide, so each new sprite must come directly
             // after the settled one it copies.
             for (std::size_t i = 0; i < 6; ++i) add(order(i), sprites[i]->LocalPosition.z);
         }},
        {"made and destroyed",
         [&] {
             add(0, 1);
             add(2, -1);
             // The last in the list is the one made a line above, so it is created and destroyed
             // without a frame between.
             destroy(sprites.size() - 1);
         }},
        {"the oldest and the newest settled destroyed while others are made",
         [&] {
             destroy(sprites.size() - 1);
             destroy(0);
             add(1, 0);
             add(3, 2);
         }},
        {"every settled one destroyed and new ones made",
         [&] {
             while (!sprites.empty()) destroy(0);
             add(1, 0);
             add(0, 0);
         }},
        {"made under a parent that moves the same frame",
         [&] {
             eng::Object* parent = NewObject("parent");
             add(1, 0.5f, parent);
             add(1, -0.5f, parent);
             sprites[1]->SetParent(parent);
             // The parent moves after its children are made, so their depths become 2.5 and 1.5. A
             // key taken when they were created would be out of date.
             parent->LocalPosition.z = 2;
         }},
        {"made and reparented under a settled one",
         [&] {
             eng::Object* made = add(2, 0);
             made->SetParent(sprites[3]);
             // Leaves a chain of settled, new, settled, so a depth must be worked out through an
             // ancestor that did not exist in the last frame.
             sprites[4]->SetParent(made);
         }},
        {"settled ones re-sorted across the whole order",
         [&] {
             // The oldest goes past all the others and the newest before them, the longest moves
             // possible in both directions.
             order(0) = 9;
             order(sprites.size() - 1) = -9;
             sprites[5]->LocalPosition.z = 8;
             add(0, 0);
         }},
        {"settled ones re-sorted onto the keys of those made",
         [&] {
             // The new one takes the key first and four older ones join it afterwards. They must
             // still be drawn before it, because creation decides and not the moment the key was
             // set.
             add(2, 1);
             for (std::size_t i = 0; i < 4; ++i) {
                 order(i) = 2;
                 sprites[i]->LocalPosition.z = 1;
             }
         }},
        {"every settled one re-sorted",
         [&] {
             // Reverses the orders: 0, 1, 2, 3 become 3, 2, 1, 0, so hardly anything keeps its
             // neighbours.
             for (std::size_t i = 0; i < sprites.size(); ++i) order(i) = 3 - static_cast<int>(i % 4);
             add(1, 0);
         }},
        {"made hidden among the settled",
         [&] {
             // Two of the three are hidden in different ways, by the object and by the renderer.
             // Neither may appear now, yet both must take their proper place when shown in the
             // following frame.
             add(1, 0)->SetActive(false);
             add(2, 0)->GetComponent<eng::SpriteRenderer>()->Enabled = false;
             add(1, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new world, which needs its own camera, and the pointers to the
        // old world's objects are dropped.
        engine.Restart();
        NewObject("Camera")->AddComponent<eng::Camera>();
        sprites.clear();
        // Twelve sprites cover each pairing of the four orders and three depths exactly once, so
        // the settled ones have no ties among themselves.
        for (int i = 0; i < 12; ++i) add(i % 4, static_cast<float>(i % 3) - 1);
        // This frame settles the order; without it the changes would be met by a first full build
        // instead of an update.
        Frames(1);
        c.change();
        Frames(1);
        ASSERT_EQ(Describe(engine.LastDrawList()), FullySorted());
        // And the frame after it: what was made hidden shows, what moved stays put.
        for (eng::Object* o : sprites) {
            o->SetActive(true);
            o->GetComponent<eng::SpriteRenderer>()->Enabled = true;
        }
        Frames(1);
        ASSERT_EQ(Describe(engine.LastDrawList()), FullySorted());
    }
}

TEST_F(Render, QuadIsPlacedByPivotAndParentAndHiddenWhenInactive) {
    eng::Object* parent = NewObject("parent");
    parent->LocalPosition = {1, 1, 0};
    parent->LocalScale = {2, 2, 1};
    // With the pivot at a corner, corner 0 of the quad lies exactly on the object's position,
    // which makes the expected numbers easy to read off.
    sprite.pivot = {0, 0};
    eng::SpriteRenderer* sr = Add("child", 0, 0, parent);
    // The tint is left alone, so the alpha of 0.5 can only have come from the material.
    sr->SharedMaterial = std::make_shared<eng::Material>(eng::Material{{1, 1, 1, 0.5f}});
    Frames(1);
    const auto& item = engine.LastDrawList().items.at(0);
    EXPECT_EQ(item.corners[0], (eng::Vec2{1, 1}));
    EXPECT_EQ(item.corners[2], (eng::Vec2{3, 2}));  // 1 × 0.5 units, doubled
    EXPECT_EQ(item.color.a, 0.5f);

    // The child stays active itself; it must vanish because an ancestor is not.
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
    // Fetches the list anew on each call, so it reads the frame just drawn.
    const auto corner = [this] { return engine.LastDrawList().items.at(0).corners[0]; };
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{0, 0}));
    top->LocalPosition = {1, 2, 0};
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{1, 2}));
    top->LocalScale = {2, 2, 1};
    // The leaf is at the origin of middle, so its corner is 1 × 2 + 1 = 3 in x and 0 × 2 + 2 = 2
    // in y.
    middle->LocalPosition = {1, 0, 0};
    Frames(1);
    EXPECT_EQ(corner(), (eng::Vec2{3, 2}));
    // With false the local position (1, 0) is kept rather than the place in the world, so the
    // corner jumps to 10 + 1 = 11 and the old parent's doubling no longer applies.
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
        // Static because the renderers keep its address after this function has returned.
        static eng::Sprite picture{.width = 10, .height = 10};
        for (const char* name : {"first", "second"})
            eng::World::Current().CreateObject(name)->AddComponent<eng::SpriteRenderer>()->Picture = &picture;
    });
    eng::SceneManager::LoadScene("RenderLoadTest");
    // Read before the step, so the loading frame must leave it unchanged and the next must add
    // exactly one.
    const std::uint64_t presented = platform.PresentedFrames();
    Frames(1);
    EXPECT_EQ(platform.PresentedFrames(), presented);
    Frames(1);
    EXPECT_EQ(platform.PresentedFrames(), presented + 1);
    // Only the two new objects are drawn; the sprite of the scene before is gone.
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
    // Image 3 is used twice but listed once, and image 5 counts although its mask is inactive. The
    // renderer with no picture and the sprite with no image number add nothing.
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
    // The height of 0.5 needs no rows, as only the left and right borders are set, so one row of
    // three quads remains and each must carry the mark.
    EXPECT_EQ(masked, 3);  // left border, middle, right border
    EXPECT_EQ(platform.LastMaskCount(), 1u);
    EXPECT_EQ(platform.LastMaskedCount(), 3u);

    // A mask without a picture has no quad to mark, so it must drop out of the platform's count
    // too.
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
    // Borders on all four sides cut the panel into three by three quads. The first begins at -1.5,
    // half of the width of 3, and ends at -1.3 after a border of 0.2; the last ends at the
    // opposite corner.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_FLOAT_EQ(items[0].corners[0].x, -1.5f);
    EXPECT_FLOAT_EQ(items[0].corners[1].x, -1.3f);  // left border unstretched
    EXPECT_FLOAT_EQ(items[8].corners[2].x, 1.5f);
    EXPECT_FLOAT_EQ(items[8].corners[2].y, 0.5f);
    // The source stays 20 pixels wide, the same as the border, so its picture is not stretched
    // either.
    EXPECT_FLOAT_EQ(items[0].srcW, 20.f);
}

TEST_F(Render, TextCarriesItsRun) {
    auto* label = NewObject("label")->AddComponent<eng::TextLabel>();
    label->Text = "1234";
    label->Align = eng::TextAlign::Left;
    Frames(1);
    const auto& list = engine.LastDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    // Must hold before the run is read, since the text is stored in the list's own table and not
    // in the item.
    ASSERT_EQ(list.items[0].kind, eng::DrawItem::Kind::Text);
    EXPECT_EQ(list.texts.at(0).text, "1234");
    EXPECT_EQ(list.texts.at(0).align, eng::TextAlign::Left);
}

TEST(CameraView, DesignViewAlwaysFitsWhole) {
    struct Case {
        eng::Vec2 screen;
        float ppu;
    };
    // The design view is 5.625 by 10 units and the tighter side decides. For 540 × 960 both give
    // 96; for 960 × 540 the height gives 54; for 1125 × 2436 the width gives 200, less than the
    // 243.6 of the height.
    for (const Case c :
         {Case{{540, 960}, 96}, Case{{960, 540}, 54}, Case{{1080, 1080}, 108}, Case{{1125, 2436}, 200}}) {
        EXPECT_FLOAT_EQ(eng::Camera::PixelsPerUnit(c.screen), c.ppu);
        // Screen y runs downwards, so pixel (0, 0) is the top left. It must lie on or beyond the
        // design view's corner at (-2.8125, 5), or part of the view would be cut off.
        const eng::Vec3 topLeft = eng::Camera::ScreenToWorld({0, 0}, c.screen);
        EXPECT_LE(topLeft.x, -2.8125f + 1e-4f);
        EXPECT_GE(topLeft.y, 5.f - 1e-4f);
        // Converting there and back must return the same point, which ties the two functions to
        // one scale and origin.
        const eng::Vec2 back = eng::Camera::WorldToScreen({1, -2, 0}, c.screen);
        const eng::Vec3 again = eng::Camera::ScreenToWorld(back, c.screen);
        EXPECT_NEAR(again.x, 1, 1e-4);
        EXPECT_NEAR(again.y, -2, 1e-4);
    }
}

}  // namespace
