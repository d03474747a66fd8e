#include "engine/assets/AssetStore.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/TouchArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/common/AssetNames.h"
#include "game/common/SortingOrders.h"
#include "game/progression/PauseButtonScript.h"
#include "game/progression/PauseMenuButtons.h"
#include "game/progression/PauseMenuScript.h"
#include "game/progression/PausePlayFromPracticeButton.h"
#include "game/scenes/GameTemplates.h"

namespace {

// The round buttons sit in the board's socket, over the shapes in play; the menu lies over the
// effects, its text (put at 21 by the menu itself) on top.
constexpr int kRoundButtonOrder = SortingOrders::ShapeTileFace + 1;
constexpr int kMenuPanelOrder = SortingOrders::Effects - 1;
constexpr int kMenuButtonOrder = SortingOrders::Effects;
// The menu's panel takes every touch of the screen, so nothing under it can be played.
constexpr int kMenuTouchOrder = 100;
constexpr float kRoundButtonSize = 0.84f;
constexpr float kMenuButtonSize = 1.2f;
constexpr eng::Vec3 kResumeAt{-0.95f, -0.35f, 0};
constexpr eng::Vec3 kBackToMenuAt{0.95f, -0.35f, 0};
// Just in front within their sorting order: the shadows over the panel, the finishes over the caps.
constexpr float kInFront = -0.01f;

eng::Object* New(const char* name, eng::Object* parent) { return eng::World::Current().CreateObject(name, parent); }

eng::TouchArea* AddTouch(eng::Object* o, eng::Vec2 size, int order) {
    auto* area = o->AddComponent<eng::TouchArea>();
    area->Size = size;
    area->Order = order;
    return area;
}

// A button's sprite starts empty: the button loads its pictures on its first frame.
template <class Button>
eng::Object* ButtonGO(const char* name, eng::Object* parent, int order, float size, int touchOrder) {
    eng::Object* button = New(name, parent);
    button->AddComponent<eng::SpriteRenderer>()->SortingOrder = order;
    AddTouch(button, {size, size}, touchOrder);
    button->AddComponent<Button>();
    return button;
}

eng::Object* Picture(const char* name, eng::Object* parent, const char* sprite, int order, eng::Vec3 at) {
    eng::Object* o = New(name, parent);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->Picture = eng::AssetStore::Get().GetSprite(sprite);
    sr->SortingOrder = order;
    o->LocalPosition = {at.x, at.y, at.z + kInFront};
    return o;
}

eng::Object* PauseGO(eng::Object* parent) {
    return ButtonGO<BasicPauseButtonScript>("PauseGO", parent, kRoundButtonOrder, kRoundButtonSize, 0);
}

eng::Object* PlayFromPracticeGO(eng::Object* parent) {
    return ButtonGO<BasicPlayFromPracticeButton>("PlayFromPracticeGO", parent, kRoundButtonOrder, kRoundButtonSize, 0);
}

eng::Object* PauseMenuGO(eng::Object* parent) {
    eng::Object* menu = New("PauseMenuGO", parent);
    auto* panel = menu->AddComponent<eng::SpriteRenderer>();
    panel->Picture = eng::AssetStore::Get().GetSprite(AssetNames::Sprites::PauseMenuPanel);
    panel->SortingOrder = kMenuPanelOrder;
    AddTouch(menu, {5.625f, 10}, kMenuTouchOrder);

    ButtonGO<BasicPauseResumeButton>("ResumeButton", menu, kMenuButtonOrder, kMenuButtonSize, kMenuTouchOrder + 1)
        ->LocalPosition = kResumeAt;
    ButtonGO<BasicPauseBackToMenuScript>("BackToMenuButton", menu, kMenuButtonOrder, kMenuButtonSize,
                                         kMenuTouchOrder + 1)
        ->LocalPosition = kBackToMenuAt;
    // The menu fades its sprites in child order to grey, green, blue, red, then white: after the
    // panel and the two caps (green and blue) come the caps' shadows, black, which the red leaves
    // black, and then each cap's gloss, rim and icon, which keep their own colours.
    Picture("ButtonShadows", menu, AssetNames::Sprites::PauseMenuButtonShadows, kMenuPanelOrder, {0, kResumeAt.y, 0});
    Picture("ResumeFinish", menu, AssetNames::Sprites::PauseResumeButtonFinish, kMenuButtonOrder, kResumeAt);
    Picture("BackToMenuFinish", menu, AssetNames::Sprites::PauseMenuButtonFinish, kMenuButtonOrder, kBackToMenuAt);

    eng::Object* title = New("Text", menu);
    title->LocalPosition = {0, 0.9f, 0};
    auto* label = title->AddComponent<eng::TextLabel>();
    label->Text = "Paused";
    label->Size = 0.56f;
    label->Align = eng::TextAlign::Centre;

    menu->AddComponent<PauseMenuScript>();
    return menu;
}

}  // namespace

void RegisterPauseTemplates() {
    eng::Templates::Register(AssetNames::Templates::PauseGO, PauseGO);
    eng::Templates::Register(AssetNames::Templates::PauseMenuGO, PauseMenuGO);
    eng::Templates::Register(AssetNames::Templates::PlayFromPracticeGO, PlayFromPracticeGO);
}
